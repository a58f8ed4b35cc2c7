#include "platform/render/SdlWindow.h"

#include "platform/render/PictureFile.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace platform {
namespace {

// Pictures not drawn for this many frames give their texture back.
constexpr long EVICT_AFTER_FRAMES = 300;

Uint8 toByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

ScreenPoint lerp(ScreenPoint a, ScreenPoint b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The point at local (s, t) of the quad's parallelogram.
ScreenPoint at(const DrawQuad& q, float s, float t) {
    const ScreenPoint top = lerp(q.corners[0], q.corners[1], s);
    return {top.x + (q.corners[3].x - q.corners[0].x) * t, top.y + (q.corners[3].y - q.corners[0].y) * t};
}

bool clipped(const ScreenClip& c) {
    return c.left > -1e8f || c.top > -1e8f || c.right < 1e8f || c.bottom < 1e8f;
}

// Whether OpenGL would run on a graphics processor. Without one (a desktop
// Linux with no render node: virtual machines, CI displays) Mesa draws with
// llvmpipe, which costs about 100 MiB and several times the CPU of SDL's own
// software renderer. Other systems always have one.
bool graphicsProcessor() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD"))
            return true;
    return std::filesystem::exists("/dev/nvidiactl", ec);
#else
    return true;
#endif
}

} // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::open(const char* title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Error{std::string("no video: ") + SDL_GetError()};
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Error{"cannot open the window: " + why};
    }
    // A renderer the player chose (SDL_RENDER_DRIVER) wins over the guess.
    const bool software = SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && !graphicsProcessor();
    if (software)
        // Else SDL backs the software renderer's window with an OpenGL one all the same.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        software ? nullptr
                 : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Error{"cannot create a renderer: " + why};
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Only an accelerated renderer that says it waits for the display's refresh paces the frames by
    // itself: SDL's software renderer claims vsync too, but presents at once.
    SDL_RendererInfo info{};
    const Uint32 pacing = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    const bool vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & pacing) == pacing;
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, vsync));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
    : window_(window), renderer_(renderer), vsync_(vsync) {}

SdlWindow::~SdlWindow() {
    // The renderer frees every texture it made, also those of pictures that live on.
    alive_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// A picture's texture, owned by the picture and made by one window.
struct SdlWindow::TextureSlot {
    const SdlWindow* owner = nullptr;
    SDL_Texture* texture = nullptr;
    std::weak_ptr<const bool> rendererAlive;
    long lastUsed = 0;

    void destroyTexture() {
        if (texture && !rendererAlive.expired())
            SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    ~TextureSlot() { destroyTexture(); }
};

SdlWindow::TextureSlot* SdlWindow::slotOf(const Picture& picture) const {
    auto* slot = static_cast<TextureSlot*>(picture.texture.get());
    // A window opened later at the same address is not the slot's window.
    return slot && slot->owner == this && !slot->rendererAlive.expired() ? slot : nullptr;
}

SDL_Texture* SdlWindow::texture(const Picture& picture) {
    TextureSlot* slot = slotOf(picture);
    if (!slot || !slot->texture) {
        if (!picture.hasPixels())
            return nullptr;
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              picture.width, picture.height);
        if (!made)
            return nullptr;
        SDL_UpdateTexture(made, nullptr, picture.pixels.data(), picture.width * 4);
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made, picture.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        if (!slot) {
            // Replaces a slot of another window, whose texture that window frees.
            auto owned = std::make_shared<TextureSlot>();
            owned->owner = this;
            owned->rendererAlive = alive_;
            slots_.push_back(owned);
            picture.texture = owned;
            slot = owned.get();
        }
        slot->texture = made;
        // The texture is the copy from now on; a picture of a file decodes again if it is evicted.
        picture.dropPixels();
    }
    slot->lastUsed = frame_;
    return slot->texture;
}

void SdlWindow::drawQuad(const DrawQuad& q) {
    // SDL's renderer clamps texture coordinates, so a repeating picture is drawn tile by tile.
    const float tilesU = std::max(1.0f, std::ceil(q.u1 - 1e-4f)),
                tilesV = std::max(1.0f, std::ceil(q.v1 - 1e-4f));
    if (q.picture && (tilesU > 1 || tilesV > 1)) {
        for (float tv = 0; tv < tilesV; ++tv)
            for (float tu = 0; tu < tilesU; ++tu) {
                const float s0 = (tu - q.u0) / (q.u1 - q.u0),
                            s1 = std::min(1.0f, (tu + 1 - q.u0) / (q.u1 - q.u0));
                const float t0 = (tv - q.v0) / (q.v1 - q.v0),
                            t1 = std::min(1.0f, (tv + 1 - q.v0) / (q.v1 - q.v0));
                DrawQuad tile = q;
                tile.corners = {at(q, s0, t0), at(q, s1, t0), at(q, s1, t1), at(q, s0, t1)};
                tile.u0 = 0;
                tile.v0 = 0;
                tile.u1 = (s1 - s0) * (q.u1 - q.u0);
                tile.v1 = (t1 - t0) * (q.v1 - q.v0);
                drawQuad(tile);
            }
        return;
    }
    SDL_Texture* tex = q.picture ? texture(*q.picture) : nullptr;
    if (q.picture && !tex)
        return;
    const SDL_Color color{toByte(q.r), toByte(q.g), toByte(q.b), toByte(q.a)};
    const float us[4] = {q.u0, q.u1, q.u1, q.u0}, vs[4] = {q.v0, q.v0, q.v1, q.v1};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {SDL_FPoint{q.corners[i].x, q.corners[i].y}, color, SDL_FPoint{us[i], vs[i]}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    if (clipped(q.clip)) {
        const SDL_Rect r{static_cast<int>(q.clip.left), static_cast<int>(q.clip.top),
                         static_cast<int>(q.clip.right - q.clip.left),
                         static_cast<int>(q.clip.bottom - q.clip.top)};
        SDL_RenderSetClipRect(renderer_, &r);
    }
    SDL_RenderGeometry(renderer_, tex, vertices, 4, indices, 6);
    if (clipped(q.clip))
        SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlWindow::evictUnused() {
    std::erase_if(slots_, [this](const std::weak_ptr<TextureSlot>& weak) {
        auto slot = weak.lock();
        if (!slot)
            return true;
        if (slot->texture && frame_ - slot->lastUsed >= EVICT_AFTER_FRAMES)
            slot->destroyTexture();
        return false;
    });
}

void SdlWindow::present(const std::vector<DrawQuad>& quads, float r, float g, float b) {
    ++frame_;
    undecoded_.clear();
    for (const DrawQuad& q : quads)
        if (q.picture && q.picture->needsDecoding() && !(slotOf(*q.picture) && slotOf(*q.picture)->texture))
            undecoded_.push_back(q.picture);
    decodePixels(undecoded_);
    SDL_SetRenderDrawColor(renderer_, toByte(r), toByte(g), toByte(b), 255);
    SDL_RenderClear(renderer_);
    for (const DrawQuad& q : quads)
        drawQuad(q);
    SDL_RenderPresent(renderer_);
    if (frame_ % 60 == 0)
        evictUnused();
}

} // namespace platform
