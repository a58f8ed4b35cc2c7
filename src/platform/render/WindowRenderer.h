#pragma once
// Draws frames to the game window through SDL's renderer.
#include "platform/render/GlyphCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneFrame.h"
#include "platform/render/SdlWindow.h"

#include <memory>

namespace platform {

class WindowRenderer : public Renderer {
  public:
    // Opens the window; fails when there is no display.
    static Result<std::unique_ptr<WindowRenderer>> open(int width = 1280, int height = 720);

    Vec2 screenSize() const override;
    void render(Engine& engine) override;
    // True when presenting waits for the display refresh (no extra pacing needed).
    bool vsync() const { return window_->vsync(); }
    bool pacesFrames() const override { return vsync(); }
    void toggleFullscreen() { window_->toggleFullscreen(); }
    void keepReady(std::span<const std::shared_ptr<const Picture>> pictures) override {
        window_->keepReady(pictures);
    }

  private:
    WindowRenderer(std::unique_ptr<SdlWindow> window, std::unique_ptr<GlyphCache> glyphs);
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlyphCache> glyphs_;
    SceneFrame frame_;
    std::vector<std::shared_ptr<const Picture>> newGlyphs_;
};

} // namespace platform
