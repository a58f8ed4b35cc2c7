#pragma once
// Converts interleaved float PCM from one rate to another in pieces, through
// libsoxr's high-quality filter (aliasing far below what a speaker shows), so
// a whole file and a stream fed block by block get the same samples.
#include <vector>

struct soxr;

namespace platform {

class Resampler {
  public:
    Resampler(int channels, int fromRate, int toRate);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // Feeds `frames` input frames and appends what the filter gives back to `out`.
    void process(const float* in, long frames, std::vector<float>& out);
    // Appends the filter's tail once the input has ended; process() may start a new input after.
    void finish(std::vector<float>& out);
    // Output frames that `inputFrames` frames become (the rest of the tail is dropped).
    long outputFrames(long inputFrames) const { return outputFrames(inputFrames, fromRate_, toRate_); }
    static long outputFrames(long inputFrames, int fromRate, int toRate);

  private:
    void run(const float* in, long frames, std::vector<float>& out);
    soxr* soxr_ = nullptr;
    int channels_;
    int fromRate_;
    int toRate_;
};

} // namespace platform
