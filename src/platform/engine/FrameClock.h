#pragma once
// Where a frame's elapsed time comes from: the wall clock, or a fixed step
// for headless runs and tests (every frame lasts exactly 1/60 s).
#include <chrono>

namespace platform {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since the previous call (the first call returns one frame).
    virtual double elapsed(int targetFrameRate) = 0;
    // Waits, if this clock paces, until the next frame is due.
    virtual void pace(int /*targetFrameRate*/) {}
};

// Steps exactly `step` seconds per frame and never waits.
class FixedClock : public FrameClock {
public:
    explicit FixedClock(double step = 1.0 / 60.0) : step_(step) {}
    double elapsed(int) override { return step_; }

private:
    double step_;
};

// Real elapsed time, paced to the frame-rate target.
class RealClock : public FrameClock {
public:
    double elapsed(int targetFrameRate) override;
    void pace(int targetFrameRate) override;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_{};
    Clock::time_point frameStart_{};
    bool started_ = false;
};

} // namespace platform
