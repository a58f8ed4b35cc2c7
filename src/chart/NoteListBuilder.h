#pragma once
// Flattening a loaded chart into the sorted note list of a song (the first part
// of GameManger's GenerateNote), and the check that the list can be played.
#include "chart/BattleChart.h"
#include "chart/ChartReader.h"
#include "chart/Note.h"
#include "chart/Version4Chart.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <vector>

// All notes of a song sorted by strumTime, and their count.
struct NoteList {
    std::vector<Note> unspawnNotes;
    std::int32_t countNote = 0;
};

// The order of the sort: negative, 0 or positive as a's strumTime is below,
// equal to or above b's.
std::int32_t sortByShit(const Note& a, const Note& b);

// One Note per note entry of every section, in chart order, mustPress = the
// section's mustHitSection; then sorted ascending by strumTime (notes of equal
// time keep their chart order). prevNote is the index, in the sorted list, of the
// note built just before in chart order; the first note refers to itself.
NoteList buildNoteList(const SongBattle& song);
NoteList buildNoteList(const Version4::Song& song);
NoteList buildNoteList(const LoadedChart& chart);

// Whether a lane becomes an arrow (0–3).
inline bool isPlayableLane(std::int32_t noteData) {
    return noteData >= 0 && noteData <= 3;
}

// Fails, with a reason a player can read, when the list has no player note in
// lanes 0–3: there is nothing to play. A song without opponent notes is a solo
// and plays.
platform::Status checkPlayable(const NoteList& notes);
