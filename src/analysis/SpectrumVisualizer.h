#pragma once
// Twelve sliders, one per band, showing band energies against a full scale.
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Slider.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class SpectrumVisualizer : public platform::Component {
  public:
    static constexpr float MIN_MAX_VALUE = 0.1f;
    static constexpr float MAX_MAX_VALUE = 1.0f;

    // One slider per band; each limits its own range.
    std::vector<platform::Ref<platform::Slider>> sliders;
    // Band energy shown as a full slider.
    float maxValue = 0.4f;
    // Last values shown, created on first use.
    std::optional<std::array<float, 12>> values;

    // Process, then Render.
    void Show(std::span<const float, 12> bands);
    // Scales the bands by maxValue into `values`.
    void Process(std::span<const float, 12> bands);
    // Moves slider i to value i.
    void Render();
};
