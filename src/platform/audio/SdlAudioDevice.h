#pragma once
// The SDL output device: calls a mix function from SDL's audio thread.
#include <atomic>
#include <cstdint>
#include <functional>

namespace platform {

class SdlAudioDevice {
  public:
    using MixFunction = std::function<void(float* stereo, int frames)>;

    ~SdlAudioDevice();
    // Opens a stereo float device near `rate` with a buffer of at most `bufferFrames`; false when none opens.
    bool open(int rate, int bufferFrames, MixFunction mix);
    void close();
    // The rate and buffer size the device granted.
    int rate() const { return rate_; }
    int bufferFrames() const { return bufferFrames_; }
    // Seconds since the last callback finished (how far the device has played into the next buffer).
    double secondsSinceCallback() const;

  private:
    static void callback(void* self, std::uint8_t* stream, int bytes);
    MixFunction mix_;
    unsigned device_ = 0;
    int rate_ = 0;
    int bufferFrames_ = 0;
    std::atomic<std::uint64_t> lastCallback_{0};
};

} // namespace platform
