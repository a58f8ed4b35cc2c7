#include "platform/ui/ScrollInertia.h"

#include <cmath>

namespace platform {
namespace {
// How fast a fling dies away, per second.
constexpr float FRICTION = 6.0f;
// Below this speed (units per second) the list stands still.
constexpr float REST_SPEED = 1.0f;
// Drags are measured per frame of the 60 fps target.
constexpr float FRAMES_PER_SECOND = 60.0f;
} // namespace

void ScrollInertia::dragged(float delta) {
    draggedThisFrame_ = true;
    velocity_ = delta * FRAMES_PER_SECOND;
}

float ScrollInertia::step(float dt) {
    if (draggedThisFrame_) {
        draggedThisFrame_ = false;
        return 0.0f;
    }
    if (std::abs(velocity_) < REST_SPEED) {
        velocity_ = 0.0f;
        return 0.0f;
    }
    velocity_ *= std::exp(-FRICTION * dt);
    return velocity_ * dt;
}

} // namespace platform
