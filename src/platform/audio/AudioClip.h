#pragma once
// Decoded sound: interleaved float PCM at the mixer's rate.
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    int channels = 2;
    // frames() * channels samples, -1..1.
    std::vector<float> samples;

    long frames() const { return channels > 0 ? static_cast<long>(samples.size()) / channels : 0; }
    // Length in seconds.
    float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f; }
};

} // namespace platform
