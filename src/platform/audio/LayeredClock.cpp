#include "platform/audio/LayeredClock.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// A device runs within a few percent of its nominal rate; beyond this the
// source is seeking or stalling, not drifting.
constexpr double MIN_RATE = 0.5;
constexpr double MAX_RATE = 1.5;
} // namespace

void LayeredClock::reset(double seconds) {
    value_ = seconds;
    lastSource_ = seconds;
}

double LayeredClock::update(double source, bool running, double realDelta) {
    const double previous = value_;
    const bool sourceMoved = source > lastSource_;
    lastSource_ = source;
    if (!running) {
        if (source - value_ > SNAP_SECONDS)
            value_ = source;
        return value_;
    }
    const double predicted = value_ + realDelta * rate_;
    const double error = source - predicted;
    // Far behind: a seek forward. Far ahead of a source that went back: a loop
    // restarting or a seek back, since a stall leaves the clock at most
    // MAX_LEAD_SECONDS ahead.
    if (error > SNAP_SECONDS || source < previous - SNAP_SECONDS) {
        value_ = source;
        return value_;
    }
    value_ = predicted + error * (1.0 - std::exp2(-realDelta / HALF_LIFE_SECONDS));
    // A frozen source says nothing about the device's rate.
    if (sourceMoved)
        rate_ = std::clamp(rate_ + error * RATE_GAIN * realDelta, MIN_RATE, MAX_RATE);
    value_ = std::min(value_, std::max(previous, source + MAX_LEAD_SECONDS));
    value_ = std::max(value_, previous);
    return value_;
}

} // namespace platform
