#pragma once
// Lays a styled text out in a screen rectangle and turns it into glyph quads.
#include "platform/render/DrawQuad.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/RichText.h"

#include <vector>

namespace platform {

struct TextStyle {
    // Pixel size of the label's own text (canvas font size × canvas scale).
    float pixelSize = 36.0f;
    // Screen pixels per canvas unit, for <size=n>.
    float scale = 1.0f;
    // 0 left / top, 0.5 centre, 1 right / bottom.
    float alignX = 0.5f;
    float alignY = 0.5f;
    bool bold = false;
    bool wrap = true;
    // Characters shown (typing); the rest are laid out but not drawn.
    std::size_t visibleCount = static_cast<std::size_t>(-1);
    // Label colour, multiplied by markup colours; alpha includes group opacity.
    float r = 1, g = 1, b = 1, a = 1;
    bool outline = false;
    float outlineR = 0, outlineG = 0, outlineB = 0;
    ScreenClip clip;
};

// Appends the quads of `text` laid out in the rectangle (left, top, width, height) to `out`.
void layoutText(const std::vector<StyledChar>& text, const TextStyle& style, float left, float top,
                float width, float height, GlyphCache& glyphs, std::vector<DrawQuad>& out);

} // namespace platform
