#pragma once
// The renderer service: draws the scene (world sprites through the camera,
// then the UI canvases) to a window, to an image or nowhere.
#include "platform/core/Math.h"
#include "platform/core/Result.h"

#include <string>

namespace platform {

class Engine;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Size in pixels of the surface drawn to.
    virtual Vec2 screenSize() const = 0;
    // Draws one frame of the engine's scene.
    virtual void render(Engine& engine) = 0;
    // Writes the last drawn frame as a PNG file.
    virtual Status saveScreenshot(const std::string& path) = 0;
};

} // namespace platform
