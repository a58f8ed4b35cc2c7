#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle (the health bar).
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

class Slider : public Component {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    // The fill rectangle whose right anchor follows the value (set with setValue).
    Ref<RectTransform> fillRect;
    // Told the new value when it changes.
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Sets the value clamped to [minValue, maxValue].
    void setValue(float v);
    // The value as 0..1 between the ends.
    float normalizedValue() const;

  private:
    float normalizedFor(float v) const;
    float value_ = 0.0f;
};

} // namespace platform
