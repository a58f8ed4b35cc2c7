#pragma once
// Glyph pictures rendered by SDL_ttf from the game's cartoon font (Comic Neue
// Bold, or DejaVu Sans Bold when it is missing), cached by character, size and weight.
#include "platform/core/Result.h"
#include "platform/render/Picture.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

class GlyphCache {
  public:
    // One rendered character: its picture (white, coverage in alpha) and metrics in pixels.
    struct Glyph {
        std::shared_ptr<Picture> picture;
        int advance = 0;
        // Offset of the picture's top-left from the pen on the baseline.
        int offsetX = 0;
        int offsetY = 0;
    };

    // Finds the font files on this system; fails with the paths tried.
    static Result<std::unique_ptr<GlyphCache>> open();
    ~GlyphCache();

    // The glyph at a pixel size (rounded); missing characters come back as '?'.
    const Glyph& glyph(char32_t code, int pixelSize, bool bold);
    // Distance between baselines, and from line top to baseline, at a pixel size.
    int lineHeight(int pixelSize, bool bold);
    int ascent(int pixelSize, bool bold);
    // The glyph pictures rendered since the last call, oldest first (a window
    // makes all their textures at once); `into` is emptied first.
    void takeRendered(std::vector<std::shared_ptr<const Picture>>& into);

  private:
    struct Face;
    explicit GlyphCache(std::string path);
    Face& face(int pixelSize, bool bold);

    std::string path_;
    std::map<std::pair<int, bool>, std::unique_ptr<Face>> faces_;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
    bool renderingSet_ = false;
    std::vector<std::shared_ptr<const Picture>> rendered_;
};

} // namespace platform
