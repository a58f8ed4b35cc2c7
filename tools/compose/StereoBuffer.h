#pragma once
// A rendered stereo track in floating point, before mastering.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace compose {

// Two channels of float samples at the song's sample rate.
struct StereoBuffer {
    std::vector<float> left, right;

    explicit StereoBuffer(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}

    std::size_t frames() const { return left.size(); }

    // Adds a mono sample at `frame`, placed by constant-power panning (-1 left .. 1 right).
    void add(std::int64_t frame, float value, double pan) {
        if (frame < 0 || static_cast<std::size_t>(frame) >= left.size())
            return;
        double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        left[static_cast<std::size_t>(frame)] += static_cast<float>(value * std::cos(angle));
        right[static_cast<std::size_t>(frame)] += static_cast<float>(value * std::sin(angle));
    }

    // Mixes another buffer of the same length into this one at `gain`.
    void mix(const StereoBuffer& other, float gain) {
        for (std::size_t i = 0; i < left.size() && i < other.left.size(); ++i) {
            left[i] += other.left[i] * gain;
            right[i] += other.right[i] * gain;
        }
    }
};

} // namespace compose
