/*
 * Draws quads into a small framebuffer in memory and reads single pixels back, so that sampling,
 * blending, clipping and text are checked without a window. The sample points sit well inside the
 * coloured areas, away from the edges.
 */
#include "platform/render/Framebuffer.h"
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

Picture checker() {
    Picture p;
    p.width = 2;
    p.height = 2;
    // Keeps the four colours sharp, so that exact values can be expected.
    p.nearest = true;
    // Red, green / blue, transparent.
    p.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0};
    return p;
}

DrawQuad square(const Picture* picture, float x, float y, float size) {
    DrawQuad q;
    q.picture = picture;
    q.corners = {ScreenPoint{x, y}, ScreenPoint{x + size, y}, ScreenPoint{x + size, y + size},
                 ScreenPoint{x, y + size}};
    return q;
}

TEST(RenderFramebufferTest, APictureLandsOnItsQuadWithTintAndTransparency) {
    Framebuffer fb(40, 40);
    fb.clear(1, 1, 1);
    const Picture pic = checker();
    fb.draw(square(&pic, 10, 10, 20));
    // Each texel covers 10 pixels: 12 falls in the first column or row and 27 in the second. The
    // transparent texel at (27, 27) leaves the white background.
    EXPECT_EQ(fb.pixel(12, 12), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(fb.pixel(27, 12), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
    EXPECT_EQ(fb.pixel(12, 27), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(fb.pixel(27, 27), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(fb.pixel(5, 5), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));

    DrawQuad half = square(nullptr, 0, 0, 8);
    half.r = 0, half.g = 0, half.b = 0, half.a = 0.5f;
    fb.draw(half);
    // Half of black over white is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(fb.pixel(4, 4)[0], 128, 1);
}

TEST(RenderFramebufferTest, PicturesRepeatBeyondOneAndClipRectanglesCut) {
    Framebuffer fb(40, 40);
    fb.clear(0, 0, 0);
    const Picture pic = checker();
    DrawQuad tiled = square(&pic, 0, 0, 40);
    tiled.u1 = 2;
    tiled.v1 = 2;
    tiled.clip = {0, 0, 30, 40};
    fb.draw(tiled);
    // Second repeat starts at x = 20: red again.
    EXPECT_EQ(fb.pixel(22, 2), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // Cut off by the clip at x = 30. Without it the repeat would show green here.
    EXPECT_EQ(fb.pixel(35, 2), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
}

TEST(RenderFramebufferTest, TextIsDrawnInItsMarkupColourAndTypingHidesTheRest) {
    auto glyphs = GlyphCache::open();
    ASSERT_TRUE(glyphs) << glyphs.error();
    Framebuffer fb(200, 60);
    fb.clear(0, 0, 0);
    std::vector<DrawQuad> quads;
    TextStyle style;
    style.pixelSize = 40;
    style.alignX = 0;
    // Exactly the four red letters, so the markup must not be counted as typed characters.
    style.visibleCount = 4;
    layoutText(parseRichText("<color=#ff0000>MMMM</color>MMMM"), style, 0, 0, 200, 60, **glyphs, quads);
    for (const DrawQuad& q : quads)
        fb.draw(q);
    int red = 0, other = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const auto p = fb.pixel(x, y);
            // Dim red edge pixels count for neither side, while green above 40 would betray a
            // letter that should be hidden or a wrong colour.
            if (p[0] > 200 && p[1] < 40)
                ++red;
            else if (p[1] > 40)
                ++other;
        }
    EXPECT_GT(red, 200);
    EXPECT_EQ(other, 0);
}

} // namespace
} // namespace platform
