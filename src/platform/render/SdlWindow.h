#pragma once
// The game window and its SDL renderer: accelerated with vsync when the
// system offers it, SDL's software renderer otherwise.
#include "platform/core/Result.h"
#include "platform/render/DrawQuad.h"

#include <memory>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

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
    // Clears, draws the quads in order and shows the frame.
    void present(const std::vector<DrawQuad>& quads, float r, float g, float b);

  private:
    struct TextureSlot;
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync);
    // Uploads a picture that holds its pixels on first use, then keeps it in texture memory only.
    SDL_Texture* texture(const Picture& picture);
    TextureSlot* slotOf(const Picture& picture) const;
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
    std::vector<const Picture*> undecoded_;
};

} // namespace platform
