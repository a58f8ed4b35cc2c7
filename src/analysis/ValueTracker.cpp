/*
 * Appends samples to a curve that a reset reseeds with one default key.
 */
#include "analysis/ValueTracker.h"

void ValueTracker::Reset() {
    curve.Clear();
    curve.AddKey(CurveKey{});
}

void ValueTracker::Add(float time, float value) {
    curve.AddKey(CurveKey{.time = time, .value = value});
}
