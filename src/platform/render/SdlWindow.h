#pragma once
// The game window and its SDL renderer: accelerated with vsync when the
// system offers it, SDL's software renderer otherwise.
#include "platform/core/Result.h"
#include "platform/render/DrawQuad.h"
#include "platform/render/PictureFile.h"

#include <memory>
#include <span>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Pixel size of a texture that shows `picture` as `quad` draws it: the
// picture's on-screen size when that is smaller than the picture (a world
// sprite that shows an animator's frames), else the picture's own. Pixel art
// keeps its own size, so it stays crisp.
struct TextureSize {
    int width = 0, height = 0;
};
TextureSize drawnTextureSize(const DrawQuad& quad, const Picture& picture);

class SdlWindow {
  public:
    // Opens a resizable window of `width` x `height` pixels.
    static Result<std::unique_ptr<SdlWindow>> open(const char* title, int width = 1280, int height = 720);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Drawable size in pixels.
    int width() const;
    int height() const;
    // True when frames wait for the display's refresh.
    bool vsync() const { return vsync_; }
    void toggleFullscreen();
    // Makes textures of these pictures on a worker, before they are drawn, and
    // keeps them for as long as the pictures live (a scene's arrows, digits, words).
    void keepReady(std::span<const std::shared_ptr<const Picture>> pictures);
    // Makes the textures of pictures that hold their pixels now (new glyphs).
    void upload(std::span<const std::shared_ptr<const Picture>> pictures);
    // Clears, draws the quads in order and shows the frame.
    void present(const std::vector<DrawQuad>& quads, float r, float g, float b);

  private:
    struct TextureSlot;
    struct Batch;
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync);
    // Uploads a picture that holds its pixels on first use, then keeps it in texture memory only.
    SDL_Texture* texture(const Picture& picture);
    TextureSlot* slotOf(const Picture& picture) const;
    // True when the picture has a texture good enough for drawing it at `size`.
    bool ready(const Picture& picture, TextureSize size) const;
    // Makes (or remakes) the picture's texture from rgba rows of width x height.
    void upload(const Picture& picture, int width, int height, const std::uint8_t* rgba);
    // Uploads what the worker decoded, once it is done.
    void collectBatch();
    // Sets the worker going on the batch being filled; drops it when it is empty.
    void startBatch();
    // Textures for every picture the frame draws, decoded here, and the frames
    // its sprites may show next, decoded on a worker while the game goes on.
    void prepare(const std::vector<DrawQuad>& quads);
    void drawQuad(const DrawQuad& quad);
    void evictUnused();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    long frame_ = 0;
    // Pictures' textures go with the renderer; a picture that outlives it must not free its texture again.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    // Every texture uploaded, for the eviction of those not drawn for long.
    std::vector<std::weak_ptr<TextureSlot>> slots_;
    // This frame's pictures to decode before drawing, and their pixels (kept, so a warm frame allocates
    // nothing).
    std::vector<PictureRequest> requests_;
    std::vector<Result<DecodedPixels>> decoded_;
    // Pictures to keep ready, not yet handed to the worker.
    std::vector<std::weak_ptr<const Picture>> toKeep_;
    // Frames decoding on the worker; null when none are.
    std::unique_ptr<Batch> batch_;
};

} // namespace platform
