#pragma once
// Writes 16-bit stereo PCM to a WAV file as it arrives.
#include "platform/core/Result.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

class WavWriter {
  public:
    ~WavWriter();
    // Creates the file; its header is completed by close().
    Status open(const std::string& path, int sampleRate);
    // Appends interleaved stereo frames, clipped to -1..1.
    void write(const float* stereo, int frames);
    // Fixes up the header sizes and closes the file.
    void close();

  private:
    std::FILE* file_ = nullptr;
    long dataBytes_ = 0;
    int rate_ = 48000;
    // The last block in 16-bit form, reused.
    std::vector<std::int16_t> pcm_;
};

} // namespace platform
