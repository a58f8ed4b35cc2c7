#pragma once
// The orthographic camera through which world sprites are drawn.
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Engine;

class Camera : public Component {
  public:
    // Half the visible world height.
    float orthographicSize = 5.0f;
    // Fill colour of the frame behind everything.
    Color backgroundColor = Color::fromBytes(0, 0, 0, 255);

    // Width over height of the screen the camera draws to.
    float aspect() const;
    // Screen pixel (origin top-left, y down) of a world point.
    Vec2 worldToScreen(Vec3 world) const;
    // World point (z = 0) under a screen pixel.
    Vec3 screenToWorld(Vec2 screen) const;

    // The first active camera of the engine, or nullptr.
    static Camera* main(Engine& engine);
};

} // namespace platform
