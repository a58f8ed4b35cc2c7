#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Four parabolic hops of falling height, the last landing exactly on 1.
float outBounce(float t) {
    constexpr float K = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1.0f / D)
        return K * t * t;
    if (t < 2.0f / D) {
        t -= 1.5f / D;
        return K * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return K * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return K * t * t + 0.984375f;
}

// An odd number of half waves, so the flicker between start and end settles on the end.
constexpr int FLASH_HALF_WAVES = 7;

} // namespace

float evaluateEase(Ease ease, float t) {
    // The ends are exact, so a finished tween sits precisely on its end value.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InBounce:
        return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::Flash:
        return std::abs(std::sin(FLASH_HALF_WAVES * std::numbers::pi_v<float> * 0.5f * t));
    case Ease::OutQuad:
        break;
    }
    return t * (2.0f - t);
}

} // namespace platform
