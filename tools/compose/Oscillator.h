#pragma once
// Band-limited oscillator shapes: a phase in 0..1 advanced by frequency / sample rate.
#include <cmath>
#include <numbers>

namespace compose {

// Correction that removes most aliasing from a jump in a waveform at phase 0 (polyBLEP).
inline double polyBlep(double phase, double increment) {
    if (phase < increment) {
        double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Sawtooth at `phase`, falling once per cycle.
inline double saw(double phase, double increment) {
    return 2.0 * phase - 1.0 - polyBlep(phase, increment);
}

// Pulse of duty `width` at `phase`.
inline double pulse(double phase, double increment, double width) {
    double shifted = phase + (1.0 - width);
    shifted -= std::floor(shifted);
    double value = phase < width ? 1.0 : -1.0;
    return value + polyBlep(phase, increment) - polyBlep(shifted, increment);
}

// Triangle at `phase` (naive; its harmonics fall fast enough not to alias audibly).
inline double triangle(double phase) {
    return 4.0 * std::abs(phase - 0.5) - 1.0;
}

// Sine at `phase`.
inline double sine(double phase) {
    return std::sin(2.0 * std::numbers::pi * phase);
}

// Advances a phase by `increment`, wrapping into 0..1.
inline void advance(double& phase, double increment) {
    phase += increment;
    phase -= std::floor(phase);
}

} // namespace compose
