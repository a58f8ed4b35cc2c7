#pragma once
// The renderer service: draws the scene (world sprites through the camera,
// then the UI canvases) to a window or to an image.
#include "platform/core/Math.h"
#include "platform/core/Result.h"

#include <memory>
#include <span>
#include <string>

namespace platform {

class Engine;
struct Picture;

class Renderer {
  public:
    virtual ~Renderer() = default;
    // Size in pixels of the surface drawn to.
    virtual Vec2 screenSize() const = 0;
    // Draws one frame of the engine's scene (frame step 9).
    virtual void render(Engine& engine) = 0;
    // True when presenting a frame waits for the display's refresh, so the
    // engine need not sleep to the frame-rate target as well.
    virtual bool pacesFrames() const { return false; }
    // Pictures a scene may show at any moment: a renderer that keeps its own
    // copies (the window's textures) makes them ahead and keeps them while
    // they live, so showing one later costs the frame nothing.
    virtual void keepReady(std::span<const std::shared_ptr<const Picture>> /*pictures*/) {}
    // Draws the scene as it is now with the software rasteriser at screenSize() and writes a PNG.
    Status saveScreenshot(Engine& engine, const std::string& path);
};

} // namespace platform
