#pragma once
// The peak rule applied live, one sample of every band per call: a band peaks
// at a sample it rose into, did not rise out of, and that exceeds its threshold.
#include <array>
#include <span>

class PeakDetector {
  public:
    static constexpr int numBands = 12;
    static constexpr float MIN_VALUE = 0.2f;

    // Band rose into the sample before the latest one.
    std::array<bool, numBands> lastAreUp{};
    // Band rose into the latest sample.
    std::array<bool, numBands> areUp{};
    // Result of the last call.
    std::array<bool, numBands> arePeaks{};
    // Band energies of the previous call.
    std::array<float, numBands> lastBands{};

    // Takes the next sample and returns which bands peaked at the previous one
    // (one call late, since a peak is known only once the band stops rising).
    // Without `minValues` every band's threshold is MIN_VALUE.
    const std::array<bool, numBands>& ArePeaks(std::span<const float, numBands> bands,
                                               const std::array<float, numBands>* minValues = nullptr);
};
