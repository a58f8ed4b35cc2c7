// The charts the composer writes must read back through the game's own chart reader and note-list
// builder into the notes that were composed, in both document forms.
#include "ChartJson.h"
#include "ScoreFixture.h"

#include "chart/ChartReader.h"
#include "chart/NoteListBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace compose {
namespace {

// Compares the two note lists as multisets: a lost, added or duplicated note fails just as a
// changed one does. The side that must hit a note comes from its section in the composed chart,
// but from the note itself in the list read back.
void expectSameNotes(const NoteList& read, const Chart& chart) {
    // Composed times and lengths are narrowed to float before comparing, so the exact equality
    // below does not fail on precision that the float tuple cannot hold.
    std::vector<std::tuple<float, bool, int, float>> written, got;
    for (const auto& section : chart.sections)
        for (const auto& note : section.notes)
            written.emplace_back(static_cast<float>(note.timeMs), section.mustHitSection, note.lane,
                                 static_cast<float>(note.sustainMs));
    for (const auto& note : read.unspawnNotes)
        got.emplace_back(note.strumTime, note.mustPress, note.noteData, note.sustainLength);
    // Sorting both sides makes the result independent of the order in which sections or the
    // note-list builder deliver notes.
    std::sort(written.begin(), written.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, written);
    EXPECT_TRUE(checkPlayable(read).ok()) << checkPlayable(read).error();
}

TEST(GameReadsCharts, BattleFormReadsBackAsComposed) {
    Score score = test::fixtureScore(1);
    Arrangement song = arrange(score);
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        Chart chart = buildChart(song, d);
        // The document is dumped to text first, so the reader parses a serialised chart rather
        // than the composer's JSON object.
        auto read = parseBattleChart(battleChartJson(chart, score, d).dump(), "fixture");
        ASSERT_TRUE(read.ok()) << read.error();
        expectSameNotes(buildNoteList(read->song), chart);
    }
}

TEST(GameReadsCharts, Version4FormReadsBackAsComposed) {
    Score score = test::fixtureScore(23);
    Arrangement song = arrange(score);
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        Chart chart = buildChart(song, d);
        auto read = parseVersion4Chart(version4ChartJson(chart, score, d).dump(), "fixture");
        ASSERT_TRUE(read.ok()) << read.error();
        expectSameNotes(buildNoteList(read->song), chart);
    }
}

} // namespace
} // namespace compose
