#pragma once
// Pitched synthesiser voices (bass, keys, lead) chosen by a patch name in the score.
#include "StereoBuffer.h"

#include <cstdint>
#include <string>

namespace compose {

// One played note: pitch, where it starts, how long the key is held and how hard it is struck.
struct ToneEvent {
    double midi = 60.0;
    std::int64_t frame = 0;
    std::int64_t heldFrames = 0;
    float velocity = 1.0f;
    double pan = 0.0;
};

// Adds one note of the patch `patch` to `out`; throws ScoreError on an unknown patch name.
// Patches: finger, synth, sub, pick, square (bass); pad, epiano, organ, guitar, dist, chip (keys);
// flute, brass, bell, chiplead (lead).
void renderTone(const std::string& patch, const ToneEvent& note, StereoBuffer& out);

} // namespace compose
