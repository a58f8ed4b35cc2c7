#pragma once
// One song's outcome, as the song controller reports it when the song ends.
#include <cstdint>
#include <string>

#include "gameplay/SongTally.h"

struct SongSummary {
    // Text name of the song ("sunny-side").
    std::string song;
    // 1 easy, 2 normal, 3 hard.
    std::int32_t difficulty = 0;
    // "win" or "fail".
    std::string result;
    // Points won in this song, and the run's total after it.
    float score = 0.0f;
    float runScore = 0.0f;
    std::int32_t misses = 0;
    // The health bar at the end (80: lost on a full bar).
    float health = 0.0f;
    SongTally tally;
};
