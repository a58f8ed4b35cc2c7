#pragma once
// The song's notes in time order and how far spawning has come.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "chart/BattleChart.h"
#include "chart/Note.h"
#include "chart/Version4Chart.h"

struct SongNotes {
    // The chart in use, in whichever form the song has.
    RootBattle rootBattle;
    Version4::Root rootBattleVer4;
    std::vector<Note> unspawnNotes;
    std::int32_t countNote = 0;
    std::int32_t countShowNotes = 0;
    // Next note to spawn.
    std::int32_t lastId = 0;
    // Running arrow id.
    std::int32_t idArrow = 0;
    // Divisor turning a note's time into seconds.
    float valueBeat = 1000.0f;
    // The last frame's spawn check spawned a note.
    bool showNote = false;

    bool allSpawned() const { return lastId >= countNote; }
    // Notes in the list: the count, unless the list holds fewer (a generated song's before its notes come).
    std::int32_t listed() const {
        return std::min(countNote, static_cast<std::int32_t>(unspawnNotes.size()));
    }
    // The time of note `index` in seconds.
    float seconds(std::int32_t index) const {
        return unspawnNotes[static_cast<std::size_t>(index)].strumTime / valueBeat;
    }
};
