#pragma once
// Lets its object be dragged sideways with a finger.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Player : public platform::Component {
  public:
    // Kept for the depth of the touch point; always zero.
    platform::Vec3 screenPoint{};
    // Object position minus the world point under the touch when it began.
    platform::Vec3 offset{};

    // Takes presses and drags from the object's touch target, if it has one.
    void awake() override;

    // A press on the object at world point `touch`.
    void OnMouseDown(platform::Vec3 touch);
    // The press moved to `touch`: the object follows sideways only.
    void OnMouseDrag(platform::Vec3 touch);
};
