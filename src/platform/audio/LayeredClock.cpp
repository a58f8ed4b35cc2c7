#include "platform/audio/LayeredClock.h"

#include <algorithm>
#include <cmath>

namespace platform {

double LayeredClock::update(double source, bool running, double realDelta) {
    const double previous = value_;
    if (running) value_ += realDelta;
    const double error = source - value_;
    if (std::abs(error) > SNAP_SECONDS) {
        value_ = source;
        return value_;
    }
    if (!running) return value_;
    value_ += error * (1.0 - std::exp2(-realDelta / HALF_LIFE_SECONDS));
    // Pulling back only slows the clock; readers never see time run backwards.
    value_ = std::max(value_, previous);
    return value_;
}

} // namespace platform
