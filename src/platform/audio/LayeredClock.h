#pragma once
// A smooth, monotone playback clock over a coarse source (the device
// position, which moves in buffer-sized steps). Between source updates it
// follows real time at the rate the source has been running (a device a few
// percent fast or slow is followed without lag) and is pulled back toward the
// source with a half-life. It jumps forward when it falls more than about two
// frames behind (a seek) and back when the source itself jumps back by as
// much (a loop restarting, a seek). When the source freezes (a stalled device)
// it holds a hair ahead of it instead of running on and snapping back: while
// the music plays on, readers never see time run backwards. When the source
// comes back from a stall the clock waits for it and then goes with it, with
// the rate it had before the stall.
namespace platform {

class LayeredClock {
  public:
    // Error beyond which the clock jumps forward to the source instead of easing.
    static constexpr double SNAP_SECONDS = 2.0 / 60.0;
    // Time in which half the remaining error is corrected.
    static constexpr double HALF_LIFE_SECONDS = 0.08;
    // How far the clock may run ahead of a source that has stopped moving.
    static constexpr double MAX_LEAD_SECONDS = 0.002;
    // How fast the rate follows a lasting error (per second, per second of error).
    static constexpr double RATE_GAIN = 20.0;
    // A source frozen longer than this (two device buffers and more) has stalled.
    static constexpr double STALL_SECONDS = 0.025;
    // Within this of the source again, a stall's gap counts as closed.
    static constexpr double RECOVERED_SECONDS = 0.0002;

    // Advances by `realDelta` seconds toward `source`; `running` is false while paused or stopped.
    double update(double source, bool running, double realDelta);
    // Jumps to a position (play, seek).
    void reset(double seconds);
    double value() const { return value_; }
    // Source seconds per real second, as followed so far.
    double rate() const { return rate_; }

  private:
    double value_ = 0.0;
    double rate_ = 1.0;
    double lastSource_ = 0.0;
    // Real seconds the source has not moved while running.
    double frozenSeconds_ = 0.0;
    // Closing the gap a stall left: no lead over the source, no rate learning.
    bool recovering_ = false;
    double rateBefore_ = 1.0;
    double rateAtFreeze_ = 1.0;
};

} // namespace platform
