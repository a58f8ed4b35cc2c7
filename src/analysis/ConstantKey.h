#pragma once
// Step keys: a curve made of them holds each key's value up to the next key.
#include "analysis/CurveKey.h"

class ConstantKey {
  public:
    // The step key (time, value).
    static CurveKey NewKey(float time, float value);
    // A step up to 1: a peak or a note starts.
    static CurveKey NewPeakKey(float time);
    // A step down to 0: a peak or a note ends.
    static CurveKey NewMuteKey(float time);
};
