/*
 * Turns styled characters into glyph quads in two passes. The first breaks the text into lines
 * whose glyphs are placed from the line's own left edge; the second aligns those lines in the
 * rectangle and appends quads for the visible glyphs. The lines live in a per-thread buffer that
 * the next layout overwrites. Each placed glyph keeps its index in the source text, which word
 * wrapping, typing and markup colours all rely on.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {
namespace {

// `x` counts from the line's left edge, so alignment can be applied later. `glyph` points to the
// cache's own entry, which has to stay in place until the quads are built.
struct Placed {
    std::size_t index;
    float x;
    const GlyphCache::Glyph* glyph;
};

struct Line {
    std::vector<Placed> glyphs;
    float width = 0;
    float height = 0;
    float ascent = 0;
};

int sizeOf(const StyledChar& c, const TextStyle& style) {
    // A markup size of 20 at scale 1.5 gives 30 pixels; a size of 0 falls back to the label's own.
    return static_cast<int>(std::lround(c.size > 0 ? c.size * style.scale : style.pixelSize));
}

// Lines kept from label to label: a line and its glyph list are reused, so laying out allocates
// nothing once the longest label has been seen.
struct Lines {
    std::vector<Line> lines;
    // Lines in use; entries past it are leftovers from longer labels and must not be read.
    std::size_t count = 0;

    // A new empty line at the end; references to earlier lines may move.
    Line& add() {
        if (count == lines.size())
            lines.emplace_back();
        Line& line = lines[count++];
        line.glyphs.clear();
        line.width = line.height = line.ascent = 0;
        return line;
    }
    Line& back() { return lines[count - 1]; }
};

void breakLines(const std::vector<StyledChar>& text, const TextStyle& style, float width, GlyphCache& glyphs,
                Lines& out) {
    out.count = 0;
    // There is always a current line, so empty text gives one line of zero height.
    out.add();
    std::size_t lineStart = 0;
    std::size_t lastSpace = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const StyledChar& c = text[i];
        const int px = sizeOf(c, style);
        const bool bold = style.bold || c.bold;
        Line* line = &out.back();
        // Measured before the newline check, so a blank line between two newlines still takes its
        // font's height.
        line->height = std::max(line->height, static_cast<float>(glyphs.lineHeight(px, bold)));
        line->ascent = std::max(line->ascent, static_cast<float>(glyphs.ascent(px, bold)));
        if (c.code == '\n') {
            out.add();
            lineStart = i + 1;
            lastSpace = static_cast<std::size_t>(-1);
            continue;
        }
        const GlyphCache::Glyph& g = glyphs.glyph(c.code, px, bold);
        // Without a space on this line there is nowhere to break, so an overlong word runs past
        // the width.
        if (style.wrap && line->width + g.advance > width && lastSpace != static_cast<std::size_t>(-1) &&
            lastSpace >= lineStart) {
            // Move the word after the last space down to a new line.
            const std::size_t current = out.count - 1;
            Line& next = out.add();
            line = &out.lines[current];
            const auto split = std::find_if(line->glyphs.begin(), line->glyphs.end(),
                                            [&](const Placed& p) { return p.index > lastSpace; });
            // With advances of 20 and a width of 90, "ab cd" overflows at 'd': 'c' sits at 60, so
            // the shift is 60, 'c' moves to 0 on the next line and 'd' follows at 20. The space
            // stays behind and counts in the old line's width. When no glyph follows the space,
            // nothing moves.
            const float shift = split == line->glyphs.end() ? line->width : split->x;
            for (auto it = split; it != line->glyphs.end(); ++it)
                next.glyphs.push_back({it->index, it->x - shift, it->glyph});
            next.width = line->width - shift;
            next.height = line->height;
            next.ascent = line->ascent;
            line->glyphs.erase(split, line->glyphs.end());
            line->width = shift;
            line = &next;
            lineStart = lastSpace + 1;
            lastSpace = static_cast<std::size_t>(-1);
        }
        if (c.code == ' ')
            lastSpace = i;
        line->glyphs.push_back({i, line->width, &g});
        line->width += static_cast<float>(g.advance);
    }
}

} // namespace

void layoutText(const std::vector<StyledChar>& text, const TextStyle& style, float left, float top,
                float width, float height, GlyphCache& glyphs, std::vector<DrawQuad>& out) {
    // Per thread: labels are laid out on the thread that draws, one at a time.
    thread_local Lines broken;
    breakLines(text, style, width, glyphs, broken);
    const std::span<const Line> lines(broken.lines.data(), broken.count);
    float total = 0;
    for (const Line& l : lines)
        total += l.height;
    // A height of 200 with 80 of text, centred, starts 60 below the top; text taller than the
    // rectangle starts above it.
    float y = top + (height - total) * style.alignY;
    const float outlinePx = std::max(1.0f, style.pixelSize / 16.0f);
    for (const Line& line : lines) {
        const float x0 = left + (width - line.width) * style.alignX;
        const float baseline = y + line.ascent;
        for (const Placed& p : line.glyphs) {
            // Hidden characters are skipped only here, after layout, so typing never shifts the
            // text already shown.
            if (p.index >= style.visibleCount || !p.glyph->picture)
                continue;
            const StyledChar& c = text[p.index];
            const Picture& pic = *p.glyph->picture;
            // Whole pixels keep the glyph picture aligned with the screen's grid.
            const float gx = std::round(x0 + p.x + static_cast<float>(p.glyph->offsetX));
            const float gy = std::round(baseline + static_cast<float>(p.glyph->offsetY));
            auto quad = [&](float dx, float dy, float r, float g, float b) {
                DrawQuad q;
                // The quad only borrows the picture, so it must be drawn while the picture is
                // still alive.
                q.picture = &pic;
                const float w = static_cast<float>(pic.width), h = static_cast<float>(pic.height);
                q.corners = {ScreenPoint{gx + dx, gy + dy}, ScreenPoint{gx + dx + w, gy + dy},
                             ScreenPoint{gx + dx + w, gy + dy + h}, ScreenPoint{gx + dx, gy + dy + h}};
                q.r = r;
                q.g = g;
                q.b = b;
                q.a = style.a;
                q.clip = style.clip;
                out.push_back(q);
            };
            if (style.outline) {
                // Eight copies, 45 degrees apart, go in before the fill so that the fill covers
                // them.
                for (int k = 0; k < 8; ++k) {
                    const float angle = static_cast<float>(k) * 0.785398f;
                    quad(std::cos(angle) * outlinePx, std::sin(angle) * outlinePx, style.outlineR,
                         style.outlineG, style.outlineB);
                }
            }
            quad(0, 0, style.r * (c.hasColor ? c.r : 1), style.g * (c.hasColor ? c.g : 1),
                 style.b * (c.hasColor ? c.b : 1));
        }
        y += line.height;
    }
}

} // namespace platform
