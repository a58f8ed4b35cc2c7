/*
 * Converts between key curves and plain lists of pairs, so that tests can write and compare curves
 * as literals.
 */
#pragma once
// Small curves written as (time, value) pairs.
#include "analysis/KeyCurve.h"

#include <utility>
#include <vector>

// Results of AddKey are ignored, so a pair the curve refuses is silently left out.
inline KeyCurve curveOf(const std::vector<std::pair<float, float>>& points) {
    KeyCurve curve;
    for (const auto& [time, value] : points)
        curve.AddKey(CurveKey{.time = time, .value = value});
    return curve;
}

inline std::vector<std::pair<float, float>> pointsOf(const KeyCurve& curve) {
    std::vector<std::pair<float, float>> points;
    for (const CurveKey& key : curve.keys())
        points.emplace_back(key.time, key.value);
    return points;
}
