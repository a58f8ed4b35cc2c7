/*
 * Checks that a slider keeps its value within its limits and stretches its fill to match.
 */
#include "UiTestScene.h"

#include "platform/ui/Slider.h"

namespace platform {
namespace {

class UiSliderTest : public UiTestScene {};

TEST_F(UiSliderTest, TheValueIsClampedAndTheFillFollowsIt) {
    Slider& slider = box("Health", {640, 50}, {600, 30}).addComponent<Slider>();
    RectTransform& fill =
        *fullScreen("Fill", Ref<SceneObject>(&slider.object())).getComponent<RectTransform>();
    slider.fillRect = Ref<RectTransform>(&fill);
    slider.minValue = 0;
    slider.maxValue = 2;
    struct Case {
        float set, expected;
    };
    for (const Case c : {Case{1, 1}, Case{5, 2}, Case{-3, 0}, Case{0.5f, 0.5f}}) {
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.set;
        // The fill's right anchor is the value's share of the range 0 to 2: setting 5 is clamped
        // to 2 and gives 1, setting 0.5 gives 0.25.
        EXPECT_FLOAT_EQ(fill.anchorMax.x, c.expected / 2) << c.set;
    }
}

} // namespace
} // namespace platform
