/*
 * Loads the named controller through the engine that owns the animated object, then gives it to
 * the animator and rescales the object.
 */
#include "gameplay/PixelSwap.h"

#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

void swapToPixelController(platform::Animator& animator, std::string_view controllerName) {
    auto& object = animator.object();
    auto controller = object.engine().assets().loadAnimatorController(std::string{controllerName});
    // A failed load clears the controller, and the scale below is still applied.
    animator.setController(controller ? *controller : nullptr);
    // Set outright rather than multiplied, so swapping twice still leaves 3, not 9.
    object.setLocalScale({PIXEL_SCALE, PIXEL_SCALE, PIXEL_SCALE});
}
