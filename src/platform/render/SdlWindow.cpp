#include "platform/render/SdlWindow.h"

#include "platform/core/Log.h"
#include "platform/render/PictureFile.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>

namespace platform {
namespace {

// Large pictures not drawn for this many frames give their texture back.
// Smaller ones keep it while the picture lives: they free little, and
// decoding them again when shown (a combo digit, a trail) would cost a frame.
constexpr long EVICT_AFTER_FRAMES = 300;
constexpr long EVICT_FROM_PIXELS = 1L << 16;
// Only pictures at least this large are made at the size they are drawn
// (characters' poses); smaller ones keep their own size and look.
constexpr long SCALE_FROM_PIXELS = 1L << 17;
// A texture made at a drawn size is made again only when the picture is drawn
// this much larger (a bigger window): a sprite's small pulses keep theirs.
constexpr float REMAKE_ABOVE = 1.05f;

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

float distance(ScreenPoint a, ScreenPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

TextureSize drawnTextureSize(const DrawQuad& q, const Picture& picture) {
    const TextureSize own{picture.width, picture.height};
    if (q.frames == nullptr || picture.nearest || picture.width <= 0 || picture.height <= 0 ||
        static_cast<long>(picture.width) * picture.height < SCALE_FROM_PIXELS)
        return own;
    const float spanU = std::abs(q.u1 - q.u0), spanV = std::abs(q.v1 - q.v0);
    if (spanU <= 0 || spanV <= 0)
        return own;
    // Edge lengths, so a turned or mirrored sprite needs what it needs upright.
    const float across = distance(q.corners[0], q.corners[1]) / spanU;
    const float down = distance(q.corners[0], q.corners[3]) / spanV;
    const int width = std::max(1, static_cast<int>(std::ceil(across - 1e-3f)));
    const int height = std::max(1, static_cast<int>(std::ceil(down - 1e-3f)));
    if (width >= picture.width || height >= picture.height)
        return own;
    return {width, height};
}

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
    batch_.reset();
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
    // The texture's pixel size: the picture's, or smaller when made at its drawn size.
    int width = 0, height = 0;
    // Kept until the picture goes, however long it is not drawn.
    bool pinned = false;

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

void SdlWindow::upload(const Picture& picture, int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!made)
        return;
    SDL_UpdateTexture(made, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, picture.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    TextureSlot* slot = slotOf(picture);
    if (!slot) {
        // Replaces a slot of another window, whose texture that window frees.
        auto owned = std::make_shared<TextureSlot>();
        owned->owner = this;
        owned->rendererAlive = alive_;
        slots_.push_back(owned);
        picture.texture = owned;
        slot = owned.get();
    }
    slot->destroyTexture();
    slot->texture = made;
    slot->width = width;
    slot->height = height;
    slot->lastUsed = frame_;
}

SDL_Texture* SdlWindow::texture(const Picture& picture) {
    TextureSlot* slot = slotOf(picture);
    if ((!slot || !slot->texture) && picture.hasPixels()) {
        upload(picture, picture.width, picture.height, picture.pixels.data());
        // The texture is the copy from now on; a picture of a file decodes again if it is evicted.
        picture.dropPixels();
        slot = slotOf(picture);
    }
    if (!slot || !slot->texture)
        return nullptr;
    slot->lastUsed = frame_;
    return slot->texture;
}

void SdlWindow::upload(std::span<const std::shared_ptr<const Picture>> pictures) {
    for (const auto& picture : pictures)
        if (picture)
            texture(*picture);
}

bool SdlWindow::ready(const Picture& picture, TextureSize size) const {
    const TextureSlot* slot = slotOf(picture);
    if (!slot || !slot->texture)
        return false;
    return (slot->width >= picture.width || size.width <= slot->width * REMAKE_ABOVE + 1) &&
           (slot->height >= picture.height || size.height <= slot->height * REMAKE_ABOVE + 1);
}

// Frames decoded on a worker thread; the pictures are kept alive until they are uploaded.
struct SdlWindow::Batch {
    std::vector<std::shared_ptr<const Picture>> keep;
    std::vector<PictureRequest> requests;
    std::vector<Result<DecodedPixels>> results;
    // Per request: the picture is one a scene asked to keep ready.
    std::vector<bool> pin;
    std::atomic<bool> done{false};
    // Last, so that it is joined before the rest goes.
    std::jthread worker;

    bool has(const Picture* picture) const {
        return std::any_of(requests.begin(), requests.end(),
                           [picture](const PictureRequest& r) { return r.picture == picture; });
    }
};

namespace {

void reportUnreadable(const Picture& picture, const std::string& why) {
    picture.unreadable = true;
    Log::problem("cannot show the picture " + picture.name + ": " + why);
}

} // namespace

void SdlWindow::collectBatch() {
    if (!batch_ || !batch_->worker.joinable() || !batch_->done.load(std::memory_order_acquire))
        return;
    batch_->worker.join();
    for (std::size_t i = 0; i < batch_->requests.size(); ++i) {
        const Picture& picture = *batch_->requests[i].picture;
        Result<DecodedPixels>& result = batch_->results[i];
        if (!result)
            reportUnreadable(picture, result.error());
        else if (const TextureSlot* slot = slotOf(picture);
                 !slot || !slot->texture || slot->width < result->width || slot->height < result->height)
            upload(picture, result->width, result->height, result->rgba.data());
        if (TextureSlot* slot = slotOf(picture); slot && batch_->pin[i])
            slot->pinned = true;
        // Given back at once, so the pixels and their textures are not both held for the whole batch.
        result = Error{};
    }
    batch_.reset();
}

void SdlWindow::keepReady(std::span<const std::shared_ptr<const Picture>> pictures) {
    for (const auto& picture : pictures)
        if (picture && !picture->file.empty())
            toKeep_.push_back(picture);
}

void SdlWindow::prepare(const std::vector<DrawQuad>& quads) {
    collectBatch();
    // Pictures a scene will show: decoded on the worker, kept for as long as they live.
    if (!toKeep_.empty() && !batch_) {
        batch_ = std::make_unique<Batch>();
        for (auto& weak : toKeep_) {
            const auto picture = weak.lock();
            if (!picture || picture->unreadable || batch_->has(picture.get()))
                continue;
            if (TextureSlot* slot = slotOf(*picture);
                slot && slot->texture && slot->width >= picture->width) {
                slot->pinned = true;
                continue;
            }
            batch_->requests.push_back({picture.get(), picture->width, picture->height});
            batch_->pin.push_back(true);
            batch_->keep.push_back(picture);
        }
        toKeep_.clear();
        startBatch();
    }
    // What this frame draws: decoded now, side by side, at the size each is drawn.
    requests_.clear();
    for (const DrawQuad& q : quads) {
        if (!q.picture || q.picture->file.empty() || q.picture->unreadable || q.picture->hasPixels())
            continue;
        const TextureSize size = drawnTextureSize(q, *q.picture);
        if (ready(*q.picture, size))
            continue;
        // One the worker is still on is decoded here too rather than waited for; its copy is then dropped.
        auto same = std::find_if(requests_.begin(), requests_.end(),
                                 [&q](const PictureRequest& r) { return r.picture == q.picture; });
        if (same == requests_.end())
            requests_.push_back({q.picture, size.width, size.height});
        else
            same->width = std::max(same->width, size.width),
            same->height = std::max(same->height, size.height);
    }
    if (!requests_.empty()) {
        decoded_.assign(requests_.size(), Error{});
        decodeRequests(requests_, decoded_);
        for (std::size_t i = 0; i < requests_.size(); ++i) {
            if (decoded_[i])
                upload(*requests_[i].picture, decoded_[i]->width, decoded_[i]->height,
                       decoded_[i]->rgba.data());
            else
                reportUnreadable(*requests_[i].picture, decoded_[i].error());
        }
        decoded_.clear();
    }
    // The frames a drawn sprite may show next: kept while it is drawn, and
    // those still missing decoded on the worker at the sprite's drawn size, so
    // that a pose first shown mid-song is ready and the frame showing it
    // decodes and allocates nothing.
    for (const DrawQuad& q : quads) {
        if (!q.frames)
            continue;
        for (const auto& frame : *q.frames) {
            if (!frame || frame->file.empty() || frame->unreadable)
                continue;
            const TextureSize size = drawnTextureSize(q, *frame);
            if (TextureSlot* slot = slotOf(*frame); slot && slot->texture) {
                slot->lastUsed = frame_;
                if (ready(*frame, size))
                    continue;
            }
            collectBatch();
            // With the worker busy, a later frame's batch takes it.
            if (batch_ && batch_->worker.joinable())
                continue;
            if (!batch_)
                batch_ = std::make_unique<Batch>();
            if (!batch_->has(frame.get())) {
                batch_->keep.push_back(frame);
                batch_->requests.push_back({frame.get(), size.width, size.height});
                batch_->pin.push_back(false);
            }
        }
    }
    startBatch();
}

void SdlWindow::startBatch() {
    if (!batch_ || batch_->worker.joinable())
        return;
    if (batch_->requests.empty()) {
        batch_.reset();
        return;
    }
    Batch* batch = batch_.get();
    batch->results.assign(batch->requests.size(), Error{});
    batch->worker = std::jthread([batch] {
        decodeRequests(batch->requests, batch->results);
        batch->done.store(true, std::memory_order_release);
    });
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
        if (slot->texture && !slot->pinned &&
            static_cast<long>(slot->width) * slot->height >= EVICT_FROM_PIXELS &&
            frame_ - slot->lastUsed >= EVICT_AFTER_FRAMES)
            slot->destroyTexture();
        return false;
    });
}

void SdlWindow::present(const std::vector<DrawQuad>& quads, float r, float g, float b) {
    ++frame_;
    prepare(quads);
    SDL_SetRenderDrawColor(renderer_, toByte(r), toByte(g), toByte(b), 255);
    SDL_RenderClear(renderer_);
    for (const DrawQuad& q : quads)
        drawQuad(q);
    SDL_RenderPresent(renderer_);
    if (frame_ % 60 == 0)
        evictUnused();
}

} // namespace platform
