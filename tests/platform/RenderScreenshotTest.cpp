/*
 * Renders small scenes to a PNG, reads it back and checks single pixels or counts of coloured
 * ones. The fixture sets up a 320x180 presentation and a camera with a dark blue background before
 * each test. Tests then add sprites and labels, adjust them through the returned references, and
 * call shoot() to get the picture. Colours are picked far apart, so a pixel tells which object
 * drew it.
 */
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureFile.h"
#include "platform/render/Presentation.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

namespace platform {
namespace {

std::shared_ptr<Picture> flat(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Opaque and 100x100, with four bytes a pixel in rows from the top, which lets a test repaint
    // part of it by index.
    auto p = std::make_shared<Picture>();
    p->width = p->height = 100;
    for (int i = 0; i < 100 * 100; ++i)
        p->pixels.insert(p->pixels.end(), {r, g, b, 255});
    return p;
}

// 320x180 screen, camera size 5: 18 pixels per world unit, origin at (160, 90).
class RenderScreenshotTest : public ::testing::Test {
  protected:
    Engine engine;
    void SetUp() override {
        installPresentation(engine, {.width = 320, .height = 180});
        SceneObject& camera = engine.createObject("Main Camera");
        camera.addComponent<Camera>().backgroundColor = Color::fromBytes(0, 0, 40);
    }
    SpriteRenderer& sprite(Vec3 at, std::shared_ptr<Picture> picture, int order) {
        SceneObject& o = engine.createObject("Sprite");
        o.setPosition(at);
        auto& s = o.addComponent<SpriteRenderer>();
        s.picture = std::move(picture);
        s.sortingOrder = order;
        return s;
    }
    Text& label(std::string text) {
        SceneObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>();
        // The reference is twice the 320x180 screen on both axes, so the scale is one half
        // whichever axis is used.
        canvas.addComponent<CanvasScaler>().referenceResolution = {640, 360};
        SceneObject& o = engine.createObject("Label", Ref<SceneObject>(&canvas));
        auto& rect = o.addComponent<RectTransform>();
        // Top-left quarter of the canvas.
        rect.anchorMin = {0, 0.5f};
        // Anchors count upwards from the bottom left, so this box covers x 0 to 159 and y 0 to 89
        // in the picture, whose rows count downwards. With a zero sizeDelta the box is exactly
        // what the anchors span.
        rect.anchorMax = {0.5f, 1};
        rect.sizeDelta = {0, 0};
        auto& t = o.addComponent<Text>();
        t.text = std::move(text);
        t.fontSize = 60;
        return t;
    }
    Picture shoot() {
        // One file per process: test runs in parallel must not share it.
        const std::string path =
            ::testing::TempDir() + "singoff_screenshot_test_" + std::to_string(getpid()) + ".png";
        Status saved = engine.renderer().saveScreenshot(engine, path);
        EXPECT_TRUE(saved) << saved.error();
        auto picture = loadPictureFile(path);
        std::remove(path.c_str());
        // The file is already removed here; a failed load gives an empty picture, with no pixels
        // for at() to read.
        return picture ? **picture : Picture{};
    }
    // Drops alpha. The caller keeps x and y inside the picture, as nothing is checked here: (190,
    // 90) in a 320-wide shot reads from byte (90 * 320 + 190) * 4 = 115960.
    static std::array<std::uint8_t, 3> at(const Picture& p, int x, int y) {
        const std::uint8_t* px = &p.pixels[(static_cast<std::size_t>(y) * p.width + x) * 4];
        return {px[0], px[1], px[2]};
    }
};

TEST_F(RenderScreenshotTest, SpritesAndLabelsLandWhereTheCameraAndCanvasPutThem) {
    // The centres fall at x = 160 + 2 * 18 = 196 and 160 + 2.5 * 18 = 205. The blue sprite starts
    // at 196, so 190 shows red alone and 200 shows blue over red.
    sprite({2, 0, 0}, flat(255, 0, 0), 0);
    // In front of the red one on its right half.
    sprite({2.5f, 0, 0}, flat(0, 0, 255), 1);
    label("<color=#00ff00>MMM</color>");
    const Picture shot = shoot();
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 180);

    EXPECT_EQ(at(shot, 190, 90), (std::array<std::uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(at(shot, 200, 90), (std::array<std::uint8_t, 3>{0, 0, 255}));
    EXPECT_EQ(at(shot, 250, 150), (std::array<std::uint8_t, 3>{0, 0, 40}));
    int green = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x)
            green += at(shot, x, y)[1] > 200;
    EXPECT_GT(green, 100);
    // No green may spill below the label's quarter. ASSERT stops at the first stray pixel instead
    // of reporting thousands.
    for (int y = 90; y < 180; ++y)
        for (int x = 0; x < 160; ++x)
            ASSERT_LT(at(shot, x, y)[1], 50) << x << "," << y;
}

TEST_F(RenderScreenshotTest, HiddenFadedAndFlippedSpritesDrawAsTheySay) {
    auto halves = flat(255, 0, 0);
    // Left half red, right half white.
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x)
            for (int c = 0; c < 3; ++c)
                halves->pixels[(y * 100 + x) * 4 + c] = 255;
    // The centre is at x = 160 - 4 * 18 = 88. Flipped, the white half comes first, so 83 is white
    // and 93 is red.
    sprite({-4, 0, 0}, halves, 0).flipX = true;
    sprite({0, 0, 0}, flat(255, 255, 255), 0).setEnabled(false);
    // Half of 255 over a background with no red gives about 128 in the red channel.
    sprite({4, 0, 0}, flat(255, 255, 255), 0).color.a = 0.5f;
    const Picture shot = shoot();
    EXPECT_EQ(at(shot, 160 - 72 - 5, 90), (std::array<std::uint8_t, 3>{255, 255, 255}));
    EXPECT_EQ(at(shot, 160 - 72 + 5, 90), (std::array<std::uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(at(shot, 160, 90), (std::array<std::uint8_t, 3>{0, 0, 40}));
    EXPECT_NEAR(at(shot, 160 + 72, 90)[0], 128, 2);
}

// A label whose face is heavy already can draw its <b> words in a colour of
// their own; a colour the markup names wins, and a colour changed after the
// label was drawn shows on the next picture.
TEST_F(RenderScreenshotTest, ALabelDrawsItsBoldWordsInItsBoldColour) {
    struct Case {
        const char* markup;
        bool colorBold;
        bool gold;
        bool red;
    };
    const Case cases[] = {
        {"<b>MMM</b>", true, true, false},
        {"MMM", true, false, false},
        {"<b>MMM</b>", false, false, false},
        {"<b><color=#ff0000>MMM</color></b>", true, false, true},
    };
    auto count = [](const Picture& shot, auto looksLike) {
        int n = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 160; ++x)
                n += looksLike(at(shot, x, y));
        return n;
    };
    // The bold colour #ffd23f is (255, 210, 63), inside these bounds, and pure red fails on green.
    // Edge pixels mixed half with the background are too dark for either test.
    const auto isGold = [](std::array<std::uint8_t, 3> p) { return p[0] > 200 && p[1] > 150 && p[2] < 100; };
    const auto isRed = [](std::array<std::uint8_t, 3> p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        Text& text = label(c.markup);
        text.colorBold = c.colorBold;
        text.boldColor = Color::fromHex("#ffd23f");
        Picture shot = shoot();
        EXPECT_EQ(count(shot, isGold) > 100, c.gold);
        EXPECT_EQ(count(shot, isRed) > 100, c.red);
        if (c.gold) {
            // The same label is shot twice, so anything kept from the first drawing in gold would
            // show up in the count.
            text.boldColor = Color::fromHex("#ff0000");
            shot = shoot();
            EXPECT_EQ(count(shot, isGold), 0) << "drawn again in the new colour";
            EXPECT_GT(count(shot, isRed), 100);
        }
        // The parent is the canvas, which takes the label with it. Removal waits for the end of a
        // frame, and without that frame this label would still be counted in the next case.
        engine.destroy(text.object().parent());
        engine.frame();
    }
}

} // namespace
} // namespace platform
