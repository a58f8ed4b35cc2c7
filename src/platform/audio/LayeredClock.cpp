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
    frozenSeconds_ = 0.0;
    recovering_ = false;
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
    if (sourceMoved) {
        // Back from a stall the clock stands ahead of what is heard (the device
        // reported a buffer it had not played): a gap to close, not a drift.
        if (frozenSeconds_ > STALL_SECONDS)
            recovering_ = true;
        frozenSeconds_ = 0.0;
    } else {
        if (frozenSeconds_ == 0.0)
            rateAtFreeze_ = rateBefore_;
        frozenSeconds_ += realDelta;
        // The frames on which the source began to freeze looked like drift: forget them.
        if (frozenSeconds_ > STALL_SECONDS)
            rate_ = rateAtFreeze_;
    }
    const double predicted = value_ + realDelta * rate_;
    const double error = source - predicted;
    // Far behind: a seek forward. Far ahead of a source that went back: a loop
    // restarting or a seek back, since a stall leaves the clock at most
    // MAX_LEAD_SECONDS ahead.
    if (error > SNAP_SECONDS || source < previous - SNAP_SECONDS) {
        value_ = source;
        recovering_ = false;
        frozenSeconds_ = 0.0;
        return value_;
    }
    value_ = predicted + error * (1.0 - std::exp2(-realDelta / HALF_LIFE_SECONDS));
    rateBefore_ = rate_;
    if (sourceMoved && recovering_ && std::abs(error) < RECOVERED_SECONDS)
        recovering_ = false;
    // A frozen source says nothing about the device's rate.
    if (sourceMoved && !recovering_)
        rate_ = std::clamp(rate_ + error * RATE_GAIN * realDelta, MIN_RATE, MAX_RATE);
    // While a gap closes the clock waits for the music (it may not step back) and then goes with it.
    const double lead = recovering_ ? 0.0 : MAX_LEAD_SECONDS;
    value_ = std::min(value_, std::max(previous, source + lead));
    value_ = std::max(value_, previous);
    return value_;
}

} // namespace platform
