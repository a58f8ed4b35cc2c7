#pragma once
// The battle form of a chart (every song but the version-4 ones): RootBattle
// holds SongBattle, whose notes are the sections (NoteBattle) in play order.
#include "chart/NoteEntry.h"
#include "platform/json/JsonFwd.h"

#include <cstdint>
#include <string>
#include <vector>

// One section of a battle-form chart.
struct NoteBattle {
    // Section length in sixteenth steps (normally 16).
    std::int32_t lengthInSteps = 0;
    std::int32_t bpm = 0;
    bool changeBPM = false;
    // true: every note of the section is the player's; false: the opponent's.
    bool mustHitSection = false;
    std::vector<NoteEntry> sectionNotes;
    std::int32_t typeOfSection = 0;
};

// The song record of a battle-form chart; the game reads notes.
struct SongBattle {
    std::string song;
    std::vector<NoteBattle> notes;
    std::int32_t bpm = 0;
    std::int32_t sections = 0;
    bool needsVoices = false;
    std::string player1;
    std::string player2;
    // Stored unchanged, whatever the values are.
    std::vector<platform::Json> sectionLengths;
    double speed = 0;
    bool validScore = false;

    // Out of line, where the JSON library is complete.
    SongBattle();
    SongBattle(const SongBattle&);
    SongBattle(SongBattle&&) noexcept;
    SongBattle& operator=(const SongBattle&);
    SongBattle& operator=(SongBattle&&) noexcept;
    ~SongBattle();
};

// The top level of a battle-form chart; only song is consulted.
struct RootBattle {
    SongBattle song;
    std::int32_t bpm = 0;
    std::int32_t sections = 0;
    std::vector<NoteBattle> notes;
};
