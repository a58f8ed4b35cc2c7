/*
 * Builds each tween from a getter, a setter and an end value, and hands them to the engine's tween
 * system with the object as owner. The lambdas capture the handle by value because they run in
 * later frames, after these functions have returned.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace platform {

// The getters and setters use the handle unchecked: the tween checks its
// owner, the same object, before every step.
Tween& moveY(SceneObject& object, float y, float duration) {
    const Ref<SceneObject> target(object);
    return object.engine().tweens().to(
        target, [target] { return target->position().y; },
        [target](float value) {
            // Reads x and z afresh, so other code can change them while y is tweened.
            const Vec3 p = target->position();
            target->setPosition({p.x, value, p.z});
        },
        y, duration);
}

Tween& moveLocal(SceneObject& object, Vec3 position, float duration) {
    const Ref<SceneObject> target(object);
    return object.engine().tweens().to(
        target, [target] { return target->localPosition(); },
        [target](Vec3 value) { target->setLocalPosition(value); }, position, duration);
}

Tween& scaleTo(SceneObject& object, Vec3 scale, float duration) {
    const Ref<SceneObject> target(object);
    return object.engine().tweens().to(
        target, [target] { return target->localScale(); },
        [target](Vec3 value) { target->setLocalScale(value); }, scale, duration);
}

} // namespace platform
