/*
 * Checks how note times are built from peak curves. OnChangeBpm sets the smallest interval to one
 * beat, takes a backbone of notes from the base band, merges in peaks of the other bands where a
 * beat of room is left on both sides, optionally fills gaps, and saves. Most tests prepare an
 * asset with notesOver and then call OnChangeBpm; the gap filling and the graph are also run alone
 * on hand-set notes and intervals.
 */
#include "analysis/SO_Notes.h"
#include "CurveFixtures.h"
#include "LogLines.h"
#include "analysis/ConstantKey.h"

#include <gtest/gtest.h>

namespace {
// A step curve with a peak at each time, as peak detection makes them.
KeyCurve peakCurve(const std::vector<float>& times) {
    KeyCurve curve;
    // The curve opens muted, and each peak is closed by a mute key 0.01 s later, so times passed
    // in should ascend and lie further apart than that.
    curve.AddKey(ConstantKey::NewMuteKey(0.0f));
    for (float t : times) {
        curve.AddKey(ConstantKey::NewPeakKey(t));
        curve.AddKey(ConstantKey::NewMuteKey(t + 0.01f));
    }
    return curve;
}

// One list of peak times per band, with the index as band number. The tempo and base band are set
// after Init, so callers run OnChangeBpm to build the notes from them.
SO_Notes notesOver(const std::vector<std::vector<float>>& peakTimes, int bpm, int baseBand) {
    auto peaks = std::make_shared<SO_Peaks>();
    for (const auto& times : peakTimes)
        peaks->peaks.push_back(peakCurve(times));
    SO_Notes notes;
    notes.name = "song_Notes";
    notes.Init(peaks);
    notes.bpm = bpm;
    notes.baseBand = baseBand;
    return notes;
}

// A failed ASSERT_EQ leaves this helper alone, which keeps the loop from reading past the shorter
// list; the calling test carries on.
void expectNotes(const std::vector<float>& got, const std::vector<float>& expected, const char* name) {
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-5f) << name << " note " << i;
}
} // namespace

TEST(SO_Notes, BackboneAndMergeKeepOneBeatBetweenNotes) {
    struct Case {
        const char* name;
        int bpm;
        std::vector<std::vector<float>> peaks; // band 0 is the base band
        std::vector<float> notes;
    } cases[] = {
        {"worked example",
         120,
         {{0.3f, 0.9f, 1.2f, 2.0f}, {0.2f, 1.45f, 1.5f, 3.0f}},
         {0.2f, 0.9f, 1.45f, 2.0f, 3.0f}},
        {"a peak on an existing note is not added", 120, {{1.0f, 2.0f}, {2.0f}}, {1.0f, 2.0f}},
        {"a base band without peaks leaves the other bands", 60, {{}, {0.5f, 1.2f, 2.6f}}, {0.5f, 2.6f}},
        {"merged peaks a beat before the first note fit",
         60,
         {{3.0f}, {2.0f, 2.5f}, {1.0f}},
         {1.0f, 2.0f, 3.0f}},
        {"bands merge in index order", 60, {{}, {2.0f}, {1.5f, 3.0f}}, {2.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        LogLines log;
        SO_Notes notes = notesOver(c.peaks, c.bpm, 0);
        notes.OnChangeBpm();
        expectNotes(notes.notes, c.notes, c.name);
        EXPECT_EQ(LogLines::lines(), std::vector<std::string>{"SAVED 'song_Notes'"}) << c.name;
    }
}

TEST(SO_Notes, MinIntervalIsOneBeat) {
    // One beat is 60 / bpm seconds, so 90 bpm gives two thirds of a second.
    for (auto [bpm, interval] : {std::pair{120, 0.5f}, std::pair{90, 0.6666667f}}) {
        SO_Notes notes = notesOver({{}}, bpm, 0);
        notes.OnChangeBpm();
        EXPECT_FLOAT_EQ(notes.GetMinInterval(), interval);
    }
}

TEST(SO_Notes, BaseBandIsSkippedWhenMerging) {
    SO_Notes notes = notesOver({{1.0f}, {}, {0.4f, 2.0f}}, 120, 2);
    notes.OnChangeBpm();
    // 0.4 is dropped as a backbone peak within a beat of the start; merged, it would have stayed.
    expectNotes(notes.notes, {1.0f, 2.0f}, "band 2 as base");
}

// Beats are counted from time 0 and then afresh from each note, and one is inserted only if it
// stays a full interval ahead of the next note. After 1.0 come 1.5 and 2.0, but 2.5 is left out
// because 2.6 follows too soon. Nothing is added after the last note, and an empty list stays
// empty.
TEST(SO_Notes, FillTheGapInsertsBeatsFromZeroAndBetweenNotes) {
    struct Case {
        std::vector<float> notes;
        std::vector<float> filled;
    } cases[] = {
        {{1.0f, 2.6f}, {0.5f, 1.0f, 1.5f, 2.0f, 2.6f}},
        {{2.0f}, {0.5f, 1.0f, 1.5f, 2.0f}},
        {{0.3f, 0.9f}, {0.3f, 0.9f}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SO_Notes notes;
        notes.minInterval = 0.5f;
        notes.notes = c.notes;
        notes.FillTheGap();
        expectNotes(notes.notes, c.filled, "fill");
    }
    // The same filling as a step of the full rebuild, switched on by the flag.
    SO_Notes rebuilt = notesOver({{1.0f, 2.6f}}, 120, 0);
    rebuilt.fillTheGap = true;
    rebuilt.OnChangeBpm();
    expectNotes(rebuilt.notes, {0.5f, 1.0f, 1.5f, 2.0f, 2.6f}, "rebuild with fillTheGap");
}

TEST(SO_Notes, GraphHoldsEachNoteForHalfABeat) {
    SO_Notes notes;
    notes.minInterval = 0.5f;
    notes.notes = {1.0f, 2.0f};
    EXPECT_EQ(notes.GetCalculatedGraph().length(), 0);
    notes.CalculateGraph();
    const KeyCurve& graph = notes.GetCalculatedGraph();
    EXPECT_EQ(pointsOf(graph),
              (std::vector<std::pair<float, float>>{{1.0f, 1}, {1.25f, 0}, {2.0f, 1}, {2.25f, 0}}));
    // The graph holds its value between keys: at 1.2 it is still 1, where a straight line from 1
    // to 0 would already be down to 0.2.
    EXPECT_EQ(graph.Evaluate(1.2f), 1.0f);
    EXPECT_EQ(graph.Evaluate(1.3f), 0.0f);
}

TEST(SO_Notes, OnlyPeakKeysBecomeNotes) {
    std::vector<float> times;
    // A key counts as a peak at value 1; 0.99 is not enough.
    SO_Notes::FilterAndSortPeaks(curveOf({{0, 0}, {1, 1}, {1.5f, 0.99f}, {2, 0}, {3, 1.0f}}), times);
    EXPECT_EQ(times, (std::vector<float>{1.0f, 3.0f}));
}

TEST(SO_Notes, RebuildingWithoutInitLogsAnErrorAndKeepsTheNotes) {
    LogLines log;
    SO_Notes notes;
    notes.notes = {4.0f};
    notes.bpm = 120;
    notes.OnChangeBpm();
    EXPECT_EQ(notes.notes, std::vector<float>{4.0f});
    // At 120 bpm a rebuild would have set 0.5, so the unchanged 1.0 shows that it stopped before
    // touching the interval.
    EXPECT_EQ(notes.minInterval, 1.0f);
    EXPECT_EQ(LogLines::lines(), std::vector<std::string>{"You need to call Init method first"});
}
