/*
 * Takes a screenshot by building the scene's quads afresh and rasterising them on the CPU,
 * whichever renderer is in use.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Framebuffer.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/SceneFrame.h"

#include <cmath>

namespace platform {

Status Renderer::saveScreenshot(Engine& engine, const std::string& path) {
    auto glyphs = GlyphCache::open();
    if (!glyphs)
        return Error{glyphs.error()};
    const Vec2 size = screenSize();
    SceneFrame frame;
    buildSceneFrame(engine, size, glyphs->get(), frame);
    std::vector<const Picture*> undecoded;
    // Must come before drawing: a picture opened from a file holds no pixels until decoded.
    decodeFramePictures(frame, undecoded);
    // Rounded, since a plain cast would turn 719.99 into 719.
    Framebuffer image(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    image.clear(frame.r, frame.g, frame.b);
    for (const DrawQuad& q : frame.quads)
        image.draw(q);
    return image.savePng(path);
}

} // namespace platform
