/*
 * Clamps a value into its range, mirrors it in the fill's right anchor and notifies listeners of
 * real changes.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

void Slider::setValue(float v) {
    const float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    // Done before the equality check, so setting the same value still refreshes the fill after the
    // range changed.
    if (RectTransform* fill = fillRect.get())
        fill->anchorMax.x = std::max(fill->anchorMin.x, normalizedFor(clamped));
    if (clamped == value_)
        return;
    value_ = clamped;
    onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    return normalizedFor(value_);
}

float Slider::normalizedFor(float v) const {
    // Equal ends would divide by zero.
    return maxValue == minValue ? 0.0f : (v - minValue) / (maxValue - minValue);
}

} // namespace platform
