/*
 * Draws integers and floats from one engine; an empty range returns its minimum without advancing
 * it.
 */
#include "platform/core/Random.h"

namespace platform {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // This distribution includes its upper bound, hence the minus one: range(0, 3) yields 0, 1 or
    // 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float Random::range(float min, float max) {
    if (max <= min)
        return min;
    // uniform_real_distribution excludes max; stepping past it includes it.
    const float upper = std::nextafter(max, max + 1.0f);
    const float value = std::uniform_real_distribution<float>(min, upper)(engine_);
    return value > max ? max : value;
}

} // namespace platform
