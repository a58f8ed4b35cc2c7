#pragma once
// Deterministic white noise, so every render of a score is the same file.
#include <cstdint>

namespace compose {

// A small xorshift generator of noise samples in -1..1.
class Noise {
  public:
    explicit Noise(std::uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1u) {}

    // Next noise sample in -1..1.
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ / 2147483648.0 - 1.0);
    }

  private:
    std::uint32_t state_;
};

} // namespace compose
