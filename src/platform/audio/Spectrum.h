#pragma once
// Magnitude spectrum of a 2048-sample block through a Blackman-Harris window.
#include <memory>
#include <span>

namespace platform {

class RealFft;

class Spectrum {
  public:
    static constexpr int SIZE = 2048;
    static constexpr int BINS = 1024;

    Spectrum();
    ~Spectrum();
    Spectrum(const Spectrum&) = delete;
    Spectrum& operator=(const Spectrum&) = delete;

    // Bin k covers k * rate / 2048 Hz; a full-scale sine reads about its amplitude at its bin.
    void compute(std::span<const float, SIZE> samples, std::span<float, BINS> out);

  private:
    std::unique_ptr<RealFft> fft_;
};

} // namespace platform
