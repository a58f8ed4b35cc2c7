#pragma once
// The version-4 form of a chart (song ids 23, 24, 25 and 32): Version4::Root
// holds Version4::Song, whose notes are the sections (Version4::Note).
#include "chart/NoteEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Version4 {

// One section of a version-4 chart.
struct Note {
    std::int32_t lengthInSteps = 0;
    std::vector<NoteEntry> sectionNotes;
    // Owner of the section's notes, as in the battle form.
    bool mustHitSection = false;
    std::int32_t typeOfSection = 0;
    bool altAnim = false;
    bool changeBPM = false;
    std::int32_t bpm = 0;
};

// The song record of a version-4 chart; the game reads notes.
struct Song {
    std::string player1;
    std::string player2;
    std::vector<Note> notes;
    std::string song;
    std::string stage;
    bool needsVoices = false;
    bool validScore = false;
    double speed = 0;
    std::int32_t bpm = 0;
};

// The top level of a version-4 chart.
struct Root {
    Song song;
};

} // namespace Version4
