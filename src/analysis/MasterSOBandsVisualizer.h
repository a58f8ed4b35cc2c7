#pragma once
// Shows the recorded band curves of a band asset at the playing song's time.
#include "analysis/SO_Bands.h"
#include "analysis/SpectrumVisualizer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>

class MasterSOBandsVisualizer : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<SpectrumVisualizer> visualizer;
    std::shared_ptr<const SO_Bands> inputFile;
    std::array<float, 12> bands{};

    void update() override;
};
