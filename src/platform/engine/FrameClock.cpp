/*
 * Measures real frame time on a steady clock and sleeps out the rest of each frame. pace() counts
 * from the start that elapsed() recorded, so elapsed() has to run first in a frame.
 */
#include "platform/engine/FrameClock.h"

#include <thread>

namespace platform {

double RealClock::elapsed(int targetFrameRate) {
    const auto now = Clock::now();
    frameStart_ = now;
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    }
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

double RealClock::now() const {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void RealClock::pace(int targetFrameRate) {
    if (targetFrameRate <= 0)
        return;
    // At 60 frames a second this is about 16.7 ms after the frame began; if that moment has
    // passed, the sleep returns at once.
    const auto due = frameStart_ + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(1.0 / targetFrameRate));
    std::this_thread::sleep_until(due);
}

} // namespace platform
