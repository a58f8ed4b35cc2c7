#pragma once
// The note chart of a song at one difficulty, written from its arrangement.
#include "Arrangement.h"

#include <string>
#include <vector>

namespace compose {

// Chart difficulties, numbered as the game numbers them.
enum class Difficulty { Easy = 1, Normal = 2, Hard = 3 };

// File-name suffix of a difficulty ("easy", "normal", "hard").
std::string difficultyName(Difficulty difficulty);

// One note entry: time and sustain in milliseconds, lane 0-3.
struct ChartNote {
    double timeMs = 0.0;
    int lane = 0;
    double sustainMs = 0.0;
};

// A section of 16 steps and whose notes it holds.
struct ChartSection {
    bool mustHitSection = false; // true: the player's section
    std::vector<ChartNote> notes;
};

// A whole chart: one section per bar.
struct Chart {
    std::vector<ChartSection> sections;
};

// Writes the chart of an arrangement: one note per sung syllable on normal, fewer on easy,
// ornaments (off-beat notes, two-lane chords) on hard.
Chart buildChart(const Arrangement& song, Difficulty difficulty);

} // namespace compose
