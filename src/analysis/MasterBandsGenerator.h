#pragma once
// Records the band energies of the playing song, one sample per frame at 60
// frames per second, into a band asset, and shows them on the sliders.
#include "analysis/SO_Bands.h"
#include "analysis/SpectrumExtractor.h"
#include "analysis/SpectrumVisualizer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>

class MasterBandsGenerator : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<SpectrumVisualizer> visualizer;
    // Passed to the asset: whether its bands are the smoothed curves.
    bool smooth = false;
    // The asset recorded into; without one the bands are only shown.
    std::shared_ptr<SO_Bands> outputFile;
    std::unique_ptr<SpectrumExtractor> extractor;
    // Told at each full save after the song ended, so the scene can store the asset.
    std::function<void(SO_Bands&)> onRecorded;

    void start() override;
    void update() override;

  private:
    // Keys were added since the last full save.
    bool changed_ = false;
};
