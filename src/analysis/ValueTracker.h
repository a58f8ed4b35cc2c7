#pragma once
// Keeps one value over song time as a curve, for watching a quantity while a song plays.
#include "analysis/KeyCurve.h"
#include "platform/scene/Component.h"

class ValueTracker : public platform::Component {
  public:
    KeyCurve curve;

    // Empties the curve down to the key (0, 0).
    void Reset();
    // Adds the key (time, value).
    void Add(float time, float value);
};
