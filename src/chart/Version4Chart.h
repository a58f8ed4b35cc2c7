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

template <class Fields> void describe(Fields& f, Note& r) {
    f("lengthInSteps", r.lengthInSteps);
    f("sectionNotes", r.sectionNotes);
    f("mustHitSection", r.mustHitSection);
    f("typeOfSection", r.typeOfSection);
    f("altAnim", r.altAnim);
    f("changeBPM", r.changeBPM);
    f("bpm", r.bpm);
}

template <class Fields> void describe(Fields& f, Song& r) {
    f("player1", r.player1);
    f("player2", r.player2);
    f("notes", r.notes);
    f("song", r.song);
    f("stage", r.stage);
    f("needsVoices", r.needsVoices);
    f("validScore", r.validScore);
    f("speed", r.speed);
    f("bpm", r.bpm);
}

template <class Fields> void describe(Fields& f, Root& r) {
    f("song", r.song);
}

} // namespace Version4
