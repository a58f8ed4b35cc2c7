#pragma once
// A clip of short 440 Hz bursts (band 6), each shorter than the spectrum's
// window so that it makes one hump in its band; silence between.
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

inline std::shared_ptr<platform::AudioClip> burstClip(float seconds, const std::vector<float>& starts) {
    constexpr int RATE = 48000;
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = "bursts";
    const auto frames = static_cast<std::size_t>(seconds * RATE);
    clip->samples.assign(frames * 2, 0.0f);
    for (float start : starts) {
        const auto first = static_cast<std::size_t>(start * RATE);
        for (std::size_t f = first; f < std::min(frames, first + RATE * 30 / 1000); ++f) {
            const double phase = 2 * std::numbers::pi * 440.0 * static_cast<double>(f) / RATE;
            clip->samples[f * 2] = clip->samples[f * 2 + 1] = 0.05f * static_cast<float>(std::sin(phase));
        }
    }
    return clip;
}
