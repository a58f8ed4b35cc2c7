#pragma once
// Converts interleaved PCM from one rate to another.
#include <vector>

namespace platform {

// Linear interpolation between neighbouring frames; good enough for music at
// the common 44.1 kHz → 48 kHz ratios and cheap enough to run on load.
std::vector<float> resample(const std::vector<float>& samples, int channels, int fromRate, int toRate);

} // namespace platform
