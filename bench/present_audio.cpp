// The mixer callback and the spectrum query, the two audio costs paid every frame or buffer.
#include "platform/audio/AudioMixer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// Builds a stereo clip at 48,000 frames a second, left and right samples interleaved and equal.
// Four seconds make 192,000 frames, so 384,000 floats.
std::shared_ptr<platform::AudioClip> tone(float hz, float seconds) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->channels = 2;
    const long frames = static_cast<long>(48000 * seconds);
    clip->samples.resize(static_cast<std::size_t>(frames) * 2);
    for (long f = 0; f < frames; ++f)
        clip->samples[f * 2] = clip->samples[f * 2 + 1] =
            0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * f / 48000.0));
    return clip;
}

// One 512-frame device buffer with 16 looping voices, a third of them with a one-shot on top.
void BM_MixerCallback16Voices(benchmark::State& state) {
    platform::AudioMixer mixer(platform::AudioBackend::Null);
    for (int i = 0; i < 16; ++i) {
        const int v = mixer.createVoice();
        // The voices get separate clips, from 220 Hz up to 820 Hz for voice 15, all generated
        // before timing starts.
        mixer.playVoice(v, tone(220.0f + 40.0f * i, 4.0f), 0.0, true, 0.8f);
        // Voices 0, 3, 6, 9, 12 and 15 take a one-shot, six of the sixteen.
        if (i % 3 == 0)
            mixer.playOneShot(v, tone(880.0f, 60.0f), 0.5f);
    }
    // Two channels of 512 frames, so 1,024 floats; the frame count passed to mix must match this
    // size.
    std::vector<float> out(2 * 512);
    for (auto _ : state) {
        mixer.mix(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
    // Items are audio frames, so the reported rate divided by 48,000 tells how many times faster
    // than playback the mixing runs.
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixerCallback16Voices);

void BM_SpectrumQuery(benchmark::State& state) {
    platform::AudioMixer mixer(platform::AudioBackend::Null);
    const int v = mixer.createVoice();
    mixer.playVoice(v, tone(1000.0f, 10.0f), 0.0, false, 1.0f);
    // Called once ahead of the loop, so that only the spectrum query is timed.
    mixer.beginFrame(1.0);
    std::array<float, 1024> bins{};
    for (auto _ : state) {
        mixer.voiceSpectrum(v, bins);
        benchmark::DoNotOptimize(bins.data());
    }
}
BENCHMARK(BM_SpectrumQuery);

} // namespace
