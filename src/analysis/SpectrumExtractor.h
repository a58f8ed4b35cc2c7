#pragma once
// Reduces the spectrum of what an audio player plays to 12 band energies
// between 0 and 1, one octave-wide band per entry from the bass upward.
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

#include <array>
#include <functional>
#include <span>

class SpectrumExtractor {
  public:
    static constexpr int NUM_SAMPLES = 1024;
    static constexpr int NUM_BANDS = 12;
    // Where the 1024 magnitudes come from: an audio player in a scene, or the
    // mixer voice the offline analyser drives.
    using SpectrumQuery = std::function<void(std::span<float, NUM_SAMPLES>)>;

    // Source of the spectrum.
    SpectrumQuery audio;
    // Last spectrum read.
    std::array<float, NUM_SAMPLES> samples{};
    // Last band energies.
    std::array<float, NUM_BANDS> bands{};
    // Band edges as spectrum bins, inclusive at both ends.
    std::array<int, NUM_BANDS + 1> binMax{};
    // True once the band table is built.
    bool init = false;

    // Uses the player's spectrum (1024 magnitudes, Blackman-Harris, channel 0).
    void Init(platform::Ref<platform::AudioSource> player);
    void Init(SpectrumQuery query);
    // Samples the spectrum and returns the band energies (the same array every call).
    const std::array<float, NUM_BANDS>& SampleCurrentBands();
    // Samples the spectrum and returns it.
    const std::array<float, NUM_SAMPLES>& SampleCurrentRaw();

    // The band table for 1024 bins of 44100 / 512 Hz each.
    static std::array<int, NUM_BANDS + 1> BandTable();

  private:
    bool sample();
    // Each bin weighted by its position (k + 1), averaged over the band, clamped to 0..1.
    void bandsOfSamples();
    // Sum of sample k times (k + 1) over bins lo..hi.
    float weightedSum(int lo, int hi) const;
};
