#pragma once
// Magnitude spectrum of a real block of any even size: the mixer's spectrum and
// the analysers that need other sizes. Power-of-two sizes, the only ones the
// game asks for, run on its own vectorised transform; any other goes to kissfft.
#include <memory>
#include <span>
#include <vector>

namespace platform {

class RealFft {
  public:
    // `size` must be even. A `window` of `size` values, if given, multiplies every block first.
    explicit RealFft(int size, std::vector<float> window = {});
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
