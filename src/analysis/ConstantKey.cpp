/*
 * Builds keys with infinite tangents on both sides, so KeyCurve::Evaluate returns the left key's
 * value right up to the next key.
 */
#include "analysis/ConstantKey.h"

#include <limits>

CurveKey ConstantKey::NewKey(float time, float value) {
    constexpr float step = std::numeric_limits<float>::infinity();
    return CurveKey{.time = time, .value = value, .inTangent = step, .outTangent = step};
}

CurveKey ConstantKey::NewPeakKey(float time) {
    return NewKey(time, 1.0f);
}

CurveKey ConstantKey::NewMuteKey(float time) {
    return NewKey(time, 0.0f);
}
