#pragma once
// One key of a KeyCurve: a value at a song time, with the tangents that shape
// the curve on either side of it.

struct CurveKey {
    // Seconds of song time.
    float time = 0.0f;
    float value = 0.0f;
    // Slopes entering and leaving the key; an infinite one makes a step.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    // Kept for the stored form; evaluation is unweighted.
    float inWeight = 0.0f;
    float outWeight = 0.0f;

    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};
