/*
 * Tests whether a world point falls in an object's upright rectangle, edges included and z
 * ignored.
 */
#include "platform/input/WorldTouchTarget.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace platform {

bool WorldTouchTarget::contains(Vec3 world) const {
    SceneObject& self = object();
    Vec2 area = size;
    Vec2 pivot{0.5f, 0.5f};
    // One side that is not positive is enough to take both size and pivot from the sprite.
    if (area.x <= 0 || area.y <= 0) {
        const SpriteRenderer* sprite = self.getComponent<SpriteRenderer>();
        if (!sprite)
            return false;
        area = sprite->worldSize();
        pivot = sprite->pivot;
    }
    const Vec3 p = self.position();
    const Vec3 s = self.lossyScale();
    // A mirrored object has a negative scale: at x 10 with pivot 0.5, width 2 and scale -3 the
    // area still runs from 7 to 13.
    const float left = p.x - pivot.x * area.x * std::abs(s.x),
                bottom = p.y - pivot.y * area.y * std::abs(s.y);
    return world.x >= left && world.x <= left + area.x * std::abs(s.x) && world.y >= bottom &&
           world.y <= bottom + area.y * std::abs(s.y);
}

} // namespace platform
