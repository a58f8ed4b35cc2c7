#pragma once
// Decoded sound: interleaved float PCM at the mixer's rate, or for long
// tracks the file it streams from while it plays.
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    int channels = 2;
    // frames() * channels samples, -1..1; empty for a streamed clip.
    std::vector<float> samples;
    // The file a streamed clip decodes from while it plays, and its length at sampleRate.
    std::string streamFile;
    long streamFrames = 0;

    bool streamed() const { return !streamFile.empty(); }
    long frames() const {
        if (streamed())
            return streamFrames;
        return channels > 0 ? static_cast<long>(samples.size()) / channels : 0;
    }
    // Length in seconds.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

} // namespace platform
