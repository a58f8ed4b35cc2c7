#pragma once
// One point of the tempo map.
#include <cstdint>

struct BPMChangeEvent {
    // Sixteenth steps from the start of the song to the change.
    std::int32_t stepTime = 0;
    // Milliseconds from the start of the song to the change.
    float songTime = 0;
    // The tempo from there on, in beats per minute.
    std::int32_t bpm = 0;

    BPMChangeEvent() = default;
    BPMChangeEvent(std::int32_t stepTime, float songTime, std::int32_t bpm)
        : stepTime(stepTime), songTime(songTime), bpm(bpm) {}

    bool operator==(const BPMChangeEvent&) const = default;
};
