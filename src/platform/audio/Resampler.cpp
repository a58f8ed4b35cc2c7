#include "platform/audio/Resampler.h"

#include <algorithm>
#include <cstddef>

namespace platform {

std::vector<float> resample(const std::vector<float>& samples, int channels, int fromRate, int toRate) {
    if (fromRate == toRate || channels <= 0 || samples.empty()) return samples;
    const std::size_t inFrames = samples.size() / static_cast<std::size_t>(channels);
    const std::size_t outFrames = inFrames * static_cast<std::size_t>(toRate) / static_cast<std::size_t>(fromRate);
    std::vector<float> out(outFrames * static_cast<std::size_t>(channels));
    const double step = static_cast<double>(fromRate) / toRate;
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * step;
        const std::size_t i = static_cast<std::size_t>(at);
        const std::size_t j = std::min(i + 1, inFrames - 1);
        const float t = static_cast<float>(at - static_cast<double>(i));
        for (int c = 0; c < channels; ++c) {
            const float a = samples[i * channels + c];
            const float b = samples[j * channels + c];
            out[f * channels + c] = a + (b - a) * t;
        }
    }
    return out;
}

} // namespace platform
