#include "analysis/KeyCurve.h"

#include <algorithm>
#include <cmath>

KeyCurve::KeyCurve(std::vector<CurveKey> keys) {
    for (const CurveKey& key : keys)
        AddKey(key);
}

bool KeyCurve::AddKey(const CurveKey& key) {
    // A key without a time has no place in the order.
    if (std::isnan(key.time))
        return false;
    // Recording appends in time order, so look from the end first.
    if (keys_.empty() || keys_.back().time < key.time) {
        keys_.push_back(key);
        return true;
    }
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const CurveKey& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time)
        return false;
    keys_.insert(at, key);
    return true;
}

float KeyCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0.0f;
    // A NaN time compares false with every key; it reads the first key like an early time.
    if (std::isnan(time) || time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& a = *(right - 1);
    const CurveKey& b = *right;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
        return a.value;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
