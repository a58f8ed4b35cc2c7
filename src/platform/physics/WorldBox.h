#pragma once
// An axis-aligned box in world units.
#include "platform/core/Math.h"

namespace platform {

struct WorldBox {
    Vec2 min;
    Vec2 max;

    // True when the boxes share some area; boxes that only touch do not overlap.
    bool overlaps(const WorldBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

} // namespace platform
