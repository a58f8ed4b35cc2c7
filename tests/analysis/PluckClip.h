#pragma once
// A clip of plucks (decaying noise and tone) at known times over a quiet hum:
// attacks an onset detector must find, and a steady tone it must not.
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

inline // Plucks of decaying noise and tone at `starts`, each with its own level, over a quiet hum.
    platform::AudioClip
    plucks(int rate, int channels, float seconds, const std::vector<double>& starts) {
    platform::AudioClip clip;
    clip.name = "plucks";
    clip.sampleRate = rate;
    clip.channels = channels;
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    clip.samples.assign(frames * static_cast<std::size_t>(channels), 0.0f);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    for (std::size_t f = 0; f < frames; ++f) {
        const float hum = 0.01f * static_cast<float>(std::sin(2 * std::numbers::pi * 110.0 * f / rate));
        for (int c = 0; c < channels; ++c)
            clip.samples[f * channels + c] = hum;
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const float level = 0.2f + 0.1f * static_cast<float>(i % 3);
        const auto first = static_cast<std::size_t>(std::lround(starts[i] * rate));
        for (std::size_t f = first; f < std::min(frames, first + static_cast<std::size_t>(rate) / 5); ++f) {
            const double t = static_cast<double>(f - first) / rate;
            const float env = level * static_cast<float>(std::exp(-t * 30.0));
            const float tone = static_cast<float>(std::sin(2 * std::numbers::pi * (300.0 + 100.0 * i) * t));
            const float v = env * (0.5f * noise(random) + 0.5f * tone);
            for (int c = 0; c < channels; ++c)
                clip.samples[f * channels + c] += v;
        }
    }
    return clip;
}
