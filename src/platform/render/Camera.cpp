/*
 * Converts between world units and screen pixels, reading the renderer's screen size and the
 * camera object's position afresh on each call, so a resize or a move takes effect at once. The
 * two conversions undo each other in x and y, while depth is dropped.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace platform {

float Camera::aspect() const {
    const Vec2 screen = engine().renderer().screenSize();
    return screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    const Vec2 screen = engine().renderer().screenSize();
    const Vec3 eye = object().position();
    // The height sets the scale for both axes: 1080 pixels at orthographicSize 5 give 108 pixels
    // per unit.
    const float pixelsPerUnit = screen.y / (2.0f * orthographicSize);
    return {screen.x * 0.5f + (world.x - eye.x) * pixelsPerUnit,
            screen.y * 0.5f - (world.y - eye.y) * pixelsPerUnit};
}

Vec3 Camera::screenToWorld(Vec2 point) const {
    const Vec2 screen = engine().renderer().screenSize();
    const Vec3 eye = object().position();
    const float unitsPerPixel = 2.0f * orthographicSize / screen.y;
    return {eye.x + (point.x - screen.x * 0.5f) * unitsPerPixel,
            eye.y - (point.y - screen.y * 0.5f) * unitsPerPixel, 0.0f};
}

Camera* Camera::main(Engine& engine) {
    return engine.findFirstObjectOfType<Camera>(
        [](const Camera& camera) { return camera.isActiveAndEnabled(); });
}

} // namespace platform
