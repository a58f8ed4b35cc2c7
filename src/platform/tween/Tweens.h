#pragma once
// Ready-made tweens of a scene object's transform. Each is owned by the object,
// so it dies with it, and is made through the object's engine.
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

class SceneObject;

// Moves the object's world y to y over duration seconds.
Tween& moveY(SceneObject& object, float y, float duration);
// Moves the object's position relative to its parent to position.
Tween& moveLocal(SceneObject& object, Vec3 position, float duration);
// Changes the object's local scale to scale.
Tween& scaleTo(SceneObject& object, Vec3 scale, float duration);

} // namespace platform
