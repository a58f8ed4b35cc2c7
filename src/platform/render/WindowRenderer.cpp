/*
 * Opens the glyph cache and the window together, then for each frame builds the quads, uploads
 * newly rendered glyphs and presents the result.
 */
#include "platform/render/WindowRenderer.h"

namespace platform {

Result<std::unique_ptr<WindowRenderer>> WindowRenderer::open(int width, int height) {
    // Opened first, so a failure here returns before any window appears.
    auto glyphs = GlyphCache::open();
    if (!glyphs)
        return Error{glyphs.error()};
    auto window = SdlWindow::open("Singoff", width, height);
    if (!window)
        return Error{window.error()};
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<WindowRenderer>(new WindowRenderer(std::move(*window), std::move(*glyphs)));
}

WindowRenderer::WindowRenderer(std::unique_ptr<SdlWindow> window, std::unique_ptr<GlyphCache> glyphs)
    : window_(std::move(window)), glyphs_(std::move(glyphs)) {}

Vec2 WindowRenderer::screenSize() const {
    return {static_cast<float>(window_->width()), static_cast<float>(window_->height())};
}

void WindowRenderer::render(Engine& engine) {
    buildSceneFrame(engine, screenSize(), glyphs_.get(), frame_);
    // A label's first character at a size brings the rest of its set; their textures come with it.
    glyphs_->takeRendered(newGlyphs_);
    // Uploading before present() means the new glyphs' textures are requested before their quads
    // are drawn.
    if (!newGlyphs_.empty())
        window_->upload(newGlyphs_);
    window_->present(frame_.quads, frame_.r, frame_.g, frame_.b);
}

} // namespace platform
