#include "platform/audio/Spectrum.h"

#include "platform/audio/RealFft.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Four-term Blackman-Harris: side lobes below -92 dB, so a loud bass does not smear into the highs.
// The gain that makes a full-scale sine read its amplitude rides on the window, since scaling the
// block scales every magnitude alike.
std::vector<float> blackmanHarris() {
    constexpr double a0 = 0.35875, a1 = 0.48829, a2 = 0.14128, a3 = 0.01168;
    std::vector<double> window(Spectrum::SIZE);
    double sum = 0.0;
    for (int n = 0; n < Spectrum::SIZE; ++n) {
        const double x = 2.0 * std::numbers::pi * n / (Spectrum::SIZE - 1);
        window[static_cast<std::size_t>(n)] =
            a0 - a1 * std::cos(x) + a2 * std::cos(2 * x) - a3 * std::cos(3 * x);
        sum += window[static_cast<std::size_t>(n)];
    }
    std::vector<float> scaled(window.size());
    for (std::size_t n = 0; n < window.size(); ++n)
        scaled[n] = static_cast<float>(window[n] * 2.0 / sum);
    return scaled;
}

} // namespace

Spectrum::Spectrum() : fft_(std::make_unique<RealFft>(SIZE, blackmanHarris())) {}

Spectrum::~Spectrum() = default;

void Spectrum::compute(std::span<const float, SIZE> samples, std::span<float, BINS> out) {
    fft_->magnitudes(samples, out);
}

} // namespace platform
