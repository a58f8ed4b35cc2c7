/*
 * Scales band energies, keeps the results and moves the sliders to them; Render alone repeats the
 * last values.
 */
#include "analysis/SpectrumVisualizer.h"

void SpectrumVisualizer::Show(std::span<const float, 12> bands) {
    Process(bands);
    Render();
}

void SpectrumVisualizer::Process(std::span<const float, 12> bands) {
    if (!values)
        values.emplace();
    // With maxValue 0.4, an energy of 0.2 gives 0.5; values above 1 are passed on unclamped.
    for (std::size_t i = 0; i < values->size(); ++i)
        (*values)[i] = bands[i] / maxValue;
}

void SpectrumVisualizer::Render() {
    if (!values)
        return;
    for (std::size_t i = 0; i < sliders.size() && i < values->size(); ++i)
        if (platform::Slider* slider = sliders[i].get())
            slider->setValue((*values)[i]);
}
