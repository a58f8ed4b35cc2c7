/*
 * Turns peak flags into element scales and threshold values into slider positions.
 */
#include "analysis/PeakVisualizer.h"

void PeakVisualizer::Show(std::span<const bool, 12> arePeaks, std::span<const float> thresholdValues) {
    for (std::size_t i = 0; i < elements.size() && i < arePeaks.size(); ++i)
        if (platform::SceneObject* element = elements[i].get())
            element->setLocalScale(arePeaks[i] ? SCALE_PEAK : SCALE_NORMAL);
    // The shorter list sets the count, so sliders beyond the given thresholds are left untouched.
    for (std::size_t i = 0; i < thresholds.size() && i < thresholdValues.size(); ++i)
        if (platform::Slider* slider = thresholds[i].get())
            slider->setValue(thresholdValues[i]);
}
