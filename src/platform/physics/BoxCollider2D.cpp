/*
 * Registers the box with the physics service and computes its world rectangle afresh on each call.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Physics2D.h"

#include <cmath>

namespace platform {

void BoxCollider2D::awake() {
    if (Physics2D* physics = engine().findService<Physics2D>())
        physics->add(*this);
}

WorldBox BoxCollider2D::worldBox() const {
    const SceneObject& owner = object();
    const Vec3 centre = owner.transformPoint({offset.x, offset.y, 0});
    const Vec3 scale = owner.lossyScale();
    // A negative scale would swap min and max; size 2 at scale -3 still gives half 3.
    const Vec2 half{std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
    return {{centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y}};
}

} // namespace platform
