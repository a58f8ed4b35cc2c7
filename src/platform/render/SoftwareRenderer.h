#pragma once
// Draws frames into an image in memory, without any display (headless runs,
// tests, benchmarks). Frames are drawn only when asked.
#include "platform/render/Framebuffer.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneFrame.h"

#include <memory>

namespace platform {

class SoftwareRenderer : public Renderer {
  public:
    explicit SoftwareRenderer(int width = 1280, int height = 720);

    Vec2 screenSize() const override;
    void render(Engine& engine) override;
    // Draws the next frames at this size, as a window resized by its player.
    void resize(int width, int height) { image_ = Framebuffer(width, height); }
    // The last frame render() drew.
    const Framebuffer& image() const { return image_; }

  private:
    Framebuffer image_;
    std::unique_ptr<GlyphCache> glyphs_;
    SceneFrame frame_;
    std::vector<const Picture*> undecoded_;
};

} // namespace platform
