#pragma once
// Makes a world object pressable and draggable by mouse or touch. The hit area
// is `size` around the object (its sprite's size when zero).
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <functional>

namespace platform {

class WorldTouchTarget : public Component {
  public:
    // Hit area in world units at scale 1; zero uses the sprite's size.
    Vec2 size{0.0f, 0.0f};
    // Called with the touch's world position (z = 0).
    std::function<void(Vec3)> onPress;
    std::function<void(Vec3)> onDrag;
    std::function<void(Vec3)> onRelease;

    // True when a world point lies in the hit area.
    bool contains(Vec3 world) const;
};

} // namespace platform
