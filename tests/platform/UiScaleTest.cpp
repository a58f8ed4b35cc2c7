// A UI element's local scale: it grows about its pivot, carries its children
// with it, and a negative scale mirrors the picture drawn in it.
#include "UiTestScene.h"

#include "platform/render/SceneFrame.h"
#include "platform/ui/UiTree.h"

namespace platform {
namespace {

class UiScaleTest : public UiTestScene {
  protected:
    const UiElement& element(const std::string& name) {
        elements_ = collectUi(engine, {1280, 720});
        for (const UiElement& e : elements_)
            if (e.object->name == name)
                return e;
        ADD_FAILURE() << name << " is not drawn";
        return elements_.front();
    }

  private:
    std::vector<UiElement> elements_;
};

TEST_F(UiScaleTest, AScaledElementGrowsAboutItsPivotAndTakesItsChildrenAlong) {
    SceneObject& panel = box("Panel", {640, 360}, {200, 100});
    box("Child", {690, 360}, {20, 20}, Ref<SceneObject>(&panel));
    panel.setLocalScale({2, 2, 1});

    const ScreenClip p = element("Panel").screen;
    EXPECT_FLOAT_EQ(p.left, 440);
    EXPECT_FLOAT_EQ(p.right, 840);
    EXPECT_FLOAT_EQ(p.top, 260);
    EXPECT_FLOAT_EQ(p.bottom, 460);
    // 50 px right of the panel's centre becomes 100 px, and twice the size.
    const ScreenClip c = element("Child").screen;
    EXPECT_FLOAT_EQ(c.left, 720);
    EXPECT_FLOAT_EQ(c.right, 760);
}

TEST_F(UiScaleTest, ANegativeScaleMirrorsThePictureInPlace) {
    SceneObject& panel = box("Panel", {300, 200}, {200, 100});
    auto picture = std::make_shared<Picture>();
    panel.getComponent<Image>()->picture = picture;
    panel.setLocalScale({-1, 1, 1});

    const UiElement& e = element("Panel");
    EXPECT_TRUE(e.mirrorX);
    EXPECT_FALSE(e.mirrorY);
    EXPECT_FLOAT_EQ(e.screen.left, 200);
    EXPECT_FLOAT_EQ(e.screen.right, 400);

    SceneFrame frame;
    buildSceneFrame(engine, {1280, 720}, nullptr, frame);
    ASSERT_EQ(frame.quads.size(), 1u);
    EXPECT_EQ(frame.quads[0].u0, 1.0f);
    EXPECT_EQ(frame.quads[0].u1, 0.0f);

    panel.setLocalScale({1, 1, 1});
    EXPECT_FALSE(element("Panel").mirrorX);
}

} // namespace
} // namespace platform
