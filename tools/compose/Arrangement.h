#pragma once
// A score laid out in time: every bar, chord, sung syllable and lead note at its step.
#include "BeatGrid.h"
#include "Score.h"

#include <optional>
#include <string>
#include <vector>

namespace compose {

// Who sings: the opponent opens every exchange, the player answers.
enum class Singer { Opponent, Player };

// One bar of the song and the part it belongs to.
struct Bar {
    const Part* part = nullptr;
    int barInPart = 0;
    std::optional<Singer> singer; // who sings in this bar, if anyone

    // Name of the drum pattern the bar plays: the part's fill on its last bar, else its beat.
    const std::string& drumPattern() const {
        return barInPart + 1 == part->bars && !part->fill.empty() ? part->fill : part->drums;
    }
};

// A chord sounding from a step for a number of steps.
struct ChordSpan {
    int step = 0;
    int steps = 0;
    Chord chord;
};

// One sung syllable: its vowel starts exactly at `step`.
struct SungNote {
    Singer singer = Singer::Opponent;
    int step = 0;
    int steps = 0;
    int midi = 60;
    std::string syllable;
    int phrase = 0;        // running number of the sung phrase in the song
    int phraseEndStep = 0; // first step after the phrase's bars
};

// One note of the lead instrument.
struct LeadNote {
    int step = 0;
    int steps = 0;
    int midi = 72;
};

// The laid-out song.
struct Arrangement {
    const Score* score = nullptr;
    BeatGrid grid;
    std::vector<Bar> bars;
    std::vector<ChordSpan> chords;
    std::vector<SungNote> sung;
    std::vector<LeadNote> lead;

    // Number of sixteenth steps of the whole form.
    int totalSteps() const { return static_cast<int>(bars.size()) * 16; }
};

// Lays out the form of a score bar by bar; the score must outlive the arrangement.
Arrangement arrange(const Score& score);
Arrangement arrange(const Score&& score) = delete;

} // namespace compose
