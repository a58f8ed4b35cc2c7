#pragma once
// A sound device for clock tests. It plays `rate` seconds of music per real
// second (a device a few percent fast or slow), may stall for a while, and
// reports its position the way the mixer reads a real one: whole 512-frame
// buffers at 48 kHz, plus the real time since the last buffer, at most one.
#include <algorithm>
#include <cmath>

namespace platform {

class FakeDeviceClock {
  public:
    static constexpr double BUFFER_SECONDS = 512.0 / 48000.0;

    explicit FakeDeviceClock(double rate = 1.0) : rate_(rate) {}

    // The device plays nothing from real time `start` for `seconds`.
    void stall(double start, double seconds) {
        stallStart_ = start;
        stallEnd_ = start + seconds;
    }
    // Real time passes.
    void advance(double realDelta) {
        // Small steps, so that buffer ends are placed within a tenth of a millisecond.
        constexpr double STEP = 1e-4;
        for (double left = realDelta; left > 1e-12; left -= STEP) {
            const double dt = std::min(STEP, left);
            const double before = real_;
            real_ += dt;
            if (before >= stallStart_ && before < stallEnd_)
                continue;
            const double buffers = std::floor(music_ / BUFFER_SECONDS);
            music_ += dt * rate_;
            if (std::floor(music_ / BUFFER_SECONDS) > buffers)
                lastBuffer_ = real_;
        }
    }
    // What is heard now, exactly.
    double music() const { return music_; }
    // What the mixer reads now.
    double reported() const {
        const double whole = std::floor(music_ / BUFFER_SECONDS) * BUFFER_SECONDS;
        return whole + std::min(real_ - lastBuffer_, BUFFER_SECONDS);
    }
    double real() const { return real_; }

  private:
    double rate_;
    double real_ = 0.0;
    double music_ = 0.0;
    double lastBuffer_ = 0.0;
    double stallStart_ = -1.0;
    double stallEnd_ = -1.0;
};

} // namespace platform
