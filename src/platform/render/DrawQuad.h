#pragma once
// One textured quad in screen pixels: the unit every backend draws. World
// sprites, UI pictures and text glyphs all become quads, so the window and the
// software renderer draw the very same list.
#include "platform/render/Picture.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {

// A point in screen pixels, origin top-left, y down.
struct ScreenPoint {
    float x = 0, y = 0;
};

// A screen rectangle that clips a quad (sprite masks, scrolling lists).
struct ScreenClip {
    float left = -1e9f, top = -1e9f, right = 1e9f, bottom = 1e9f;
};

struct DrawQuad {
    // Null draws a flat colour.
    const Picture* picture = nullptr;
    // Corners: top-left, top-right, bottom-right, bottom-left of the picture.
    std::array<ScreenPoint, 4> corners;
    // Picture coordinates of the top-left and bottom-right corners; beyond 0..1 the picture repeats.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // Straight-alpha tint, 0..1.
    float r = 1, g = 1, b = 1, a = 1;
    ScreenClip clip;
    // The other pictures this quad's sprite may show next (an animator's
    // frames, `picture` among them), drawn at the same scale; null for most quads.
    const std::vector<std::shared_ptr<const Picture>>* frames = nullptr;
};

} // namespace platform
