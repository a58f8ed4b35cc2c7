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
    // The clock's steady counter in seconds: monotone, the time base of input stamps.
    virtual double now() const = 0;
};

// Steps exactly `step` seconds per frame and never waits.
class FixedClock : public FrameClock {
  public:
    explicit FixedClock(double step = 1.0 / 60.0) : step_(step) {}
    double elapsed(int) override {
        now_ += step_;
        return step_;
    }
    // The steps counted so far: time stands still between frames.
    double now() const override { return now_; }

  private:
    double step_;
    double now_ = 0.0;
};

// Real elapsed time, paced to the frame-rate target.
class RealClock : public FrameClock {
  public:
    double elapsed(int targetFrameRate) override;
    void pace(int targetFrameRate) override;
    double now() const override;

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_{};
    Clock::time_point frameStart_{};
    bool started_ = false;
};

} // namespace platform
