#pragma once
// The one clock of a song: where each sixteenth step falls. Music, voices and charts all read it,
// so the arrows sit exactly on the sung syllables.
#include <cmath>
#include <cstdint>
#include <numbers>

namespace compose {

// Sample rate of every rendered track: the game's mixer rate, so nothing is resampled at play time.
inline constexpr int SAMPLE_RATE = 48000;

// Sixteenth-step grid of a song, with optional swing of the off-beat sixteenths. The tempo may
// change once, at a step (a test render for the chart maker's tempo tracking; the game's own songs
// keep one tempo).
struct BeatGrid {
    int bpm = 120;
    double swing = 0.0;
    // From this step on (when above 0) the tempo is `changeBpm`.
    int changeStep = 0;
    int changeBpm = 0;

    // Length of one sixteenth step in milliseconds at the opening tempo.
    double stepMs() const { return 60000.0 / bpm / 4.0; }
    // Length of the sixteenth that starts at `step`.
    double stepMsAt(int step) const {
        return changes() && step >= changeStep ? 60000.0 / changeBpm / 4.0 : stepMs();
    }
    bool changes() const { return changeStep > 0 && changeBpm > 0; }
    // Over the first `driftSteps` steps (when above 0) the tempo swells by up to `drift` (a share)
    // and ebbs as far, once: a band that rushes and drags (another test render).
    double drift = 0.0;
    int driftSteps = 0;
    bool drifts() const { return drift != 0.0 && driftSteps > 0; }
    // The tempo of step `step` as a share of the score's.
    double pace(int step) const {
        return drifts() && step < driftSteps
                   ? 1.0 + drift * std::sin(2.0 * std::numbers::pi * (step + 0.5) / driftSteps)
                   : 1.0;
    }
    // Time of a step in milliseconds from the start of the track.
    double timeMs(int step) const {
        double straight = 0.0;
        if (drifts()) {
            for (int i = 0; i < step; ++i)
                straight += stepMsAt(i) / pace(i);
        } else {
            straight = changes() && step > changeStep
                           ? changeStep * stepMs() + (step - changeStep) * stepMsAt(step)
                           : step * stepMs();
        }
        return straight + ((step & 1) ? swing * stepMsAt(step) / pace(step) : 0.0);
    }
    // Sample index of a step.
    std::int64_t sample(int step) const { return toSample(timeMs(step)); }
    // Sample index of a time in milliseconds.
    static std::int64_t toSample(double ms) {
        return static_cast<std::int64_t>(ms * SAMPLE_RATE / 1000.0 + 0.5);
    }
};

} // namespace compose
