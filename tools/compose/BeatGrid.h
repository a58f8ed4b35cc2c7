#pragma once
// The one clock of a song: where each sixteenth step falls. Music, voices and charts all read it,
// so the arrows sit exactly on the sung syllables.
#include <cstdint>

namespace compose {

// Sample rate of every rendered track: the game's mixer rate, so nothing is resampled at play time.
inline constexpr int SAMPLE_RATE = 48000;

// Sixteenth-step grid of a song at a fixed tempo, with optional swing of the off-beat sixteenths.
struct BeatGrid {
    int bpm = 120;
    double swing = 0.0;

    // Length of one sixteenth step in milliseconds.
    double stepMs() const { return 60000.0 / bpm / 4.0; }
    // Time of a step in milliseconds from the start of the track.
    double timeMs(int step) const { return step * stepMs() + ((step & 1) ? swing * stepMs() : 0.0); }
    // Sample index of a step.
    std::int64_t sample(int step) const { return toSample(timeMs(step)); }
    // Sample index of a time in milliseconds.
    static std::int64_t toSample(double ms) {
        return static_cast<std::int64_t>(ms * SAMPLE_RATE / 1000.0 + 0.5);
    }
};

} // namespace compose
