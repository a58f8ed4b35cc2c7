#pragma once
// Shows which bands peak now: detected live from the playing song, or read
// from the stored peak curves of a peak asset.
#include "analysis/PeakDetector.h"
#include "analysis/PeakVisualizer.h"
#include "analysis/SO_Peaks.h"
#include "analysis/SpectrumExtractor.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>

class MasterPeaksVisualizer : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<PeakVisualizer> visualizer;
    // Live detection rather than the stored curves.
    bool realTime = true;
    std::shared_ptr<const SO_Peaks> inputFile;
    std::unique_ptr<SpectrumExtractor> extractor;
    std::unique_ptr<PeakDetector> detector;
    std::array<bool, 12> arePeaks{};
    // The live thresholds: the asset's, or 1 for a disabled band (which therefore never peaks).
    std::array<float, 12> peakValues{};

    void start() override;
    void update() override;
};
