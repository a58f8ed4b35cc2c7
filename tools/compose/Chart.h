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
    bool sung = false; // on a syllable's vowel, rather than on a beat of the band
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

// Writes the chart of an arrangement. Both sides are charted while they sing: the syllables first,
// then the band's strongest steps up to the difficulty's density; easy keeps a subset of normal's
// notes and normal of hard's. No note reaches a receptor that is still busy with the one before.
Chart buildChart(const Arrangement& song, Difficulty difficulty);

// Player notes per second while the player's side sings: over the player's bars that hold a note.
double playerNotesPerSecond(const Chart& chart, const BeatGrid& grid);

} // namespace compose
