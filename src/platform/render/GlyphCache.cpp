/*
 * Renders characters on demand with SDL_ttf and keeps the results. open picks one font file and
 * starts SDL_ttf, and the destructor shuts it down; in between, an opened font is kept per size
 * and weight, and its output becomes pictures kept per character, size and weight. New pictures
 * are also queued until takeRendered collects them. The maps and the queue change without a lock,
 * so calls must not overlap.
 */
#include "platform/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

// The first existing file is used: the cartoon face, then a plain fallback.
const std::vector<std::string> FONTS = {
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

} // namespace

struct GlyphCache::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font)
            TTF_CloseFont(font);
    }
};

Result<std::unique_ptr<GlyphCache>> GlyphCache::open() {
    const auto found = std::find_if(FONTS.begin(), FONTS.end(),
                                    [](const std::string& p) { return std::filesystem::exists(p); });
    if (found == FONTS.end()) {
        std::string tried;
        for (const auto& p : FONTS)
            tried += " " + p;
        return Error{"no font found (install fonts-comic-neue or fonts-dejavu-core); tried" + tried};
    }
    if (TTF_Init() != 0)
        return Error{std::string("text: ") + TTF_GetError()};
    return std::unique_ptr<GlyphCache>(new GlyphCache(*found));
}

GlyphCache::GlyphCache(std::string path) : path_(std::move(path)) {}

GlyphCache::~GlyphCache() {
    // The fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    faces_.clear();
    TTF_Quit();
}

GlyphCache::Face& GlyphCache::face(int pixelSize, bool bold) {
    // The cartoon face is bold already; <b> makes it heavier still with SDL_ttf's synthetic bold.
    auto& slot = faces_[{pixelSize, bold}];
    // The slot is kept even when the font fails to open, so a failure is not retried on later
    // calls.
    if (!slot) {
        slot = std::make_unique<Face>();
        slot->font = TTF_OpenFont(path_.c_str(), pixelSize);
        if (slot->font && bold)
            TTF_SetFontStyle(slot->font, TTF_STYLE_BOLD);
    }
    return *slot;
}

const GlyphCache::Glyph& GlyphCache::glyph(char32_t code, int pixelSize, bool bold) {
    // Clamping before the lookup lets sizes 512 and 600 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 512);
    // The entry exists before anything is rendered, so a failure below leaves an empty glyph that
    // later calls return as it is. References into a std::map survive further insertions, which
    // keeps g valid through the nested calls below.
    auto [it, inserted] = glyphs_.try_emplace({code, pixelSize, bold});
    if (!inserted)
        return it->second;
    Glyph& g = it->second;
    TTF_Font* font = face(pixelSize, bold).font;
    if (!font)
        return g;
    Uint32 ch = static_cast<Uint32>(code);
    // The substitute is stored under the character asked for, not under '?'.
    if (!TTF_GlyphIsProvided32(font, ch))
        ch = '?';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &advance);
    g.advance = advance;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return g;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba)
        return g;
    auto picture = std::make_shared<Picture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    picture->name = "glyph";
    picture->pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because SDL may pad its rows, while Picture holds them packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&picture->pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    // SDL_ttf renders a glyph box whose top is the font's ascent line.
    g.offsetX = 0;
    g.offsetY = -TTF_FontAscent(font);
    g.picture = std::move(picture);
    rendered_.push_back(g.picture);
    // Printable ASCII comes together: a label that shows one character at a
    // size (a score, a banner's line) soon shows others, which are then ready
    // rather than rendered mid-song.
    if (code >= U' ' && code <= U'~' && !renderingSet_) {
        renderingSet_ = true;
        for (char32_t other = U' '; other <= U'~'; ++other)
            glyph(other, pixelSize, bold);
        renderingSet_ = false;
    }
    return g;
}

void GlyphCache::takeRendered(std::vector<std::shared_ptr<const Picture>>& into) {
    // Swapping in the emptied vector hands its storage back to the queue for reuse.
    into.clear();
    into.swap(rendered_);
}

int GlyphCache::lineHeight(int pixelSize, bool bold) {
    TTF_Font* font = face(std::clamp(pixelSize, 4, 512), bold).font;
    // Without a font the requested size stands in, so layout still gets a usable height.
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

int GlyphCache::ascent(int pixelSize, bool bold) {
    TTF_Font* font = face(std::clamp(pixelSize, 4, 512), bold).font;
    return font ? TTF_FontAscent(font) : pixelSize;
}

} // namespace platform
