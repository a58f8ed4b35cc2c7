#pragma once
// A trigger box on a scene object: a rectangle of local size and offset that
// follows the object's position and scale (rotation is ignored). Contacts
// with other boxes reach every component of both objects through
// onTriggerEnter/onTriggerExit.
#include "platform/core/Math.h"
#include "platform/physics/WorldBox.h"
#include "platform/scene/Component.h"

namespace platform {

class BoxCollider2D : public Component {
  public:
    // Width and height in the object's local units.
    Vec2 size{1, 1};
    // Centre of the box relative to the object's position, in local units.
    Vec2 offset{0, 0};
    // Kept for authored scenes; every box reports trigger contacts either way.
    bool isTrigger = false;

    // Joins the engine's Physics2D, when one is installed.
    void awake() override;
    // The box in world units: centre at position + offset × scale, size × scale.
    WorldBox worldBox() const;
};

} // namespace platform
