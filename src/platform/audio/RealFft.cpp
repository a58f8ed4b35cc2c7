#include "platform/audio/RealFft.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

struct RealFft::Fft {
    explicit Fft(int size) : cfg(kiss_fftr_alloc(size, 0, nullptr, nullptr)), bins(size / 2 + 1) {}
    ~Fft() { kiss_fftr_free(cfg); }
    kiss_fftr_cfg cfg;
    std::vector<kiss_fft_cpx> bins;
};

RealFft::RealFft(int size) : fft_(std::make_unique<Fft>(size)), size_(size) {}

RealFft::~RealFft() = default;

void RealFft::magnitudes(std::span<const float> block, std::span<float> out) {
    kiss_fftr(fft_->cfg, block.data(), fft_->bins.data());
    const std::size_t count = std::min(out.size(), fft_->bins.size());
    for (std::size_t k = 0; k < count; ++k) {
        const float r = fft_->bins[k].r, i = fft_->bins[k].i;
        out[k] = std::sqrt(r * r + i * i);
    }
}

} // namespace platform
