#pragma once
// Seedable random numbers in a range.
#include <cstdint>
#include <random>

namespace platform {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends included.
    float range(float min, float max);

  private:
    std::mt19937_64 engine_;
};

} // namespace platform
