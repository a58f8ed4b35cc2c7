#pragma once
// One element per band that swells while its band peaks, and a slider per
// band showing the band's threshold.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"

#include <span>
#include <vector>

class PeakVisualizer : public platform::Component {
  public:
    static constexpr platform::Vec3 SCALE_NORMAL{1.0f, 1.0f, 1.0f};
    static constexpr platform::Vec3 SCALE_PEAK{1.5f, 1.5f, 1.5f};

    std::vector<platform::Ref<platform::SceneObject>> elements;
    std::vector<platform::Ref<platform::Slider>> thresholds;

    void Show(std::span<const bool, 12> arePeaks, std::span<const float> thresholdValues);
};
