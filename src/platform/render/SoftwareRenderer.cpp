/*
 * Each frame is built from the engine, its pictures are decoded, and its quads are drawn in order
 * over a cleared image in memory.
 */
#include "platform/render/SoftwareRenderer.h"

#include "platform/core/Log.h"

namespace platform {

SoftwareRenderer::SoftwareRenderer(int width, int height) : image_(width, height) {
    auto glyphs = GlyphCache::open();
    // Without a glyph cache, construction still succeeds and render() passes a null cache on.
    if (glyphs)
        glyphs_ = std::move(*glyphs);
    else
        Log::problem(glyphs.error());
}

Vec2 SoftwareRenderer::screenSize() const {
    return {static_cast<float>(image_.width()), static_cast<float>(image_.height())};
}

void SoftwareRenderer::render(Engine& engine) {
    buildSceneFrame(engine, screenSize(), glyphs_.get(), frame_);
    decodeFramePictures(frame_, undecoded_);
    image_.clear(frame_.r, frame_.g, frame_.b);
    for (const DrawQuad& q : frame_.quads)
        image_.draw(q);
}

} // namespace platform
