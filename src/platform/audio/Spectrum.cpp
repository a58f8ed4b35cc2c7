#include "platform/audio/Spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <numbers>

namespace platform {

struct Spectrum::Fft {
    kiss_fftr_cfg cfg = kiss_fftr_alloc(SIZE, 0, nullptr, nullptr);
    std::vector<kiss_fft_cpx> bins = std::vector<kiss_fft_cpx>(SIZE / 2 + 1);
    ~Fft() { kiss_fftr_free(cfg); }
};

Spectrum::Spectrum() : fft_(std::make_unique<Fft>()), window_(SIZE), input_(SIZE) {
    // Four-term Blackman-Harris: side lobes below -92 dB, so a loud bass does not smear into the highs.
    constexpr double a0 = 0.35875, a1 = 0.48829, a2 = 0.14128, a3 = 0.01168;
    double sum = 0.0;
    for (int n = 0; n < SIZE; ++n) {
        const double x = 2.0 * std::numbers::pi * n / (SIZE - 1);
        window_[n] = static_cast<float>(a0 - a1 * std::cos(x) + a2 * std::cos(2 * x) - a3 * std::cos(3 * x));
        sum += window_[n];
    }
    gain_ = static_cast<float>(2.0 / sum);
}

Spectrum::~Spectrum() = default;

void Spectrum::compute(std::span<const float, SIZE> samples, std::span<float, BINS> out) {
    for (int n = 0; n < SIZE; ++n)
        input_[n] = samples[n] * window_[n];
    kiss_fftr(fft_->cfg, input_.data(), fft_->bins.data());
    // The bins of a windowed block of -1..1 samples are far from overflow, so hypot's care is not needed.
    for (int k = 0; k < BINS; ++k) {
        const float r = fft_->bins[k].r, i = fft_->bins[k].i;
        out[k] = std::sqrt(r * r + i * i) * gain_;
    }
}

} // namespace platform
