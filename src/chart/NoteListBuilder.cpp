/*
 * Turns either chart form into one list of notes sorted by time, then lets a caller check that the
 * player has something to hit. Notes are first built in chart order, where the predecessor is
 * simply the previous index, and the links are translated once the sorted positions are known. The
 * overloads only pick the sections to flatten.
 */
#include "chart/NoteListBuilder.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {
// A template because the two chart forms have unrelated section types; it needs only sectionNotes
// and mustHitSection from them.
template <class Section> NoteList flatten(const std::vector<Section>& sections) {
    std::vector<Note> chartOrder;
    std::size_t total = 0;
    for (const Section& section : sections)
        total += section.sectionNotes.size();
    chartOrder.reserve(total);
    for (const Section& section : sections) {
        for (const NoteEntry& entry : section.sectionNotes) {
            const int self = static_cast<int>(chartOrder.size());
            const std::optional<int> prev = self == 0 ? std::nullopt : std::optional<int>(self - 1);
            // The reader bounded every number, so these conversions are defined;
            // the lane truncates toward zero (1.9 -> 1, -0.5 -> 0).
            Note note(static_cast<float>(entry.strumTime), static_cast<std::int32_t>(entry.noteData), self,
                      prev, false);
            note.sustainLength = static_cast<float>(entry.sustainLength);
            note.mustPress = section.mustHitSection;
            chartOrder.push_back(note);
        }
    }

    std::vector<int> order(chartOrder.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indexes rather than notes, so the chart position of each note stays known. Stability
    // keeps simultaneous notes in chart order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return sortByShit(chartOrder[a], chartOrder[b]) < 0; });
    // The inverse of order. Chart times 500, 100, 300 give order 1, 2, 0 and sortedIndexOf 2, 0,
    // 1.
    std::vector<int> sortedIndexOf(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        sortedIndexOf[order[i]] = static_cast<int>(i);

    NoteList list;
    list.unspawnNotes.reserve(order.size());
    for (const int chartIndex : order) {
        Note note = chartOrder[chartIndex];
        // In that example the note at 100 had predecessor 0 and now points to 2, where the note at
        // 500 landed. The first chart note still refers to itself, since its own index is
        // translated too.
        note.prevNote = sortedIndexOf[note.prevNote];
        list.unspawnNotes.push_back(note);
    }
    list.countNote = static_cast<std::int32_t>(list.unspawnNotes.size());
    return list;
}
} // namespace

std::int32_t sortByShit(const Note& a, const Note& b) {
    if (a.strumTime < b.strumTime)
        return -1;
    if (a.strumTime > b.strumTime)
        return 1;
    return 0;
}

NoteList buildNoteList(const SongBattle& song) {
    return flatten(song.notes);
}

NoteList buildNoteList(const Version4::Song& song) {
    return flatten(song.notes);
}

NoteList buildNoteList(const LoadedChart& chart) {
    if (const auto* v4 = std::get_if<Version4::Root>(&chart))
        return buildNoteList(v4->song);
    return buildNoteList(std::get<RootBattle>(chart).song);
}

platform::Status checkPlayable(const NoteList& notes) {
    const bool player =
        std::any_of(notes.unspawnNotes.begin(), notes.unspawnNotes.end(),
                    [](const Note& note) { return note.mustPress && isPlayableLane(note.noteData); });
    if (player)
        return {};
    // An empty list also finds no player note, so it is told apart here to give the more exact
    // reason.
    if (notes.unspawnNotes.empty())
        return platform::Error{"the chart has no notes"};
    return platform::Error{"the chart has no note for the player in lanes 0-3"};
}
