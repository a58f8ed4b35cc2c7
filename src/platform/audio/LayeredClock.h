#pragma once
// A smooth, monotone playback clock over a coarse source (the device
// position, which moves in buffer-sized steps). Between source updates it
// follows real time and is pulled back toward the source with a half-life; it
// snaps only when the error grows past about two frames, e.g. after a seek.
namespace platform {

class LayeredClock {
public:
    // Error beyond which the clock jumps to the source instead of easing.
    static constexpr double SNAP_SECONDS = 2.0 / 60.0;
    // Time in which half the remaining error is corrected.
    static constexpr double HALF_LIFE_SECONDS = 0.08;

    // Advances by `realDelta` seconds toward `source`; `running` is false while paused or stopped.
    double update(double source, bool running, double realDelta);
    // Jumps to a position (play, seek).
    void reset(double seconds) { value_ = seconds; }
    double value() const { return value_; }

private:
    double value_ = 0.0;
};

} // namespace platform
