#pragma once
// Magnitude spectrum of a real block of any even size, for analysis that needs
// another size than the mixer's spectrum (no window applied here).
#include <memory>
#include <span>

namespace platform {

class RealFft {
  public:
    // `size` must be even.
    explicit RealFft(int size);
    ~RealFft();
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;

    int size() const { return size_; }
    // size / 2 + 1 magnitudes of `block` (size samples): bin k at k * rate / size Hz.
    void magnitudes(std::span<const float> block, std::span<float> out);

  private:
    struct Fft;
    std::unique_ptr<Fft> fft_;
    int size_;
};

} // namespace platform
