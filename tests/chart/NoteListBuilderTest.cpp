/*
 * Checks how a chart's sections are flattened into one list of notes ordered by time, and how that
 * list is judged playable. The tests parse a small section array, pass the song to buildNoteList
 * and look at the sorted notes. Each note takes its side from its section and a link to the note
 * before it in the chart, and that link has to survive the sort. checkPlayable then works on the
 * finished list, not on the chart.
 */
#include "chart/NoteListBuilder.h"
#include "chart/ChartReader.h"

#include <gtest/gtest.h>

namespace {
// Wraps a bare section array in the song object the parser expects. On a parse error it records
// the failure and returns an empty song, so the caller can go on.
SongBattle song(const std::string& notesJson) {
    auto root = parseBattleChart(R"({"song": {"notes": )" + notesJson + "}}", "test.json");
    EXPECT_TRUE(root.ok()) << root.error();
    return root.ok() ? root->song : SongBattle{};
}
} // namespace

TEST(NoteListBuilder, FlattensSectionsWithOwnerAndSortsByTime) {
    // The two notes of the first section are out of order, and the last section holds the earliest
    // note, so sorting must work within and across sections. A section without mustHitSection
    // belongs to the opponent, and the empty one adds nothing.
    const NoteList list = buildNoteList(song(R"([
        {"mustHitSection": true, "sectionNotes": [[300, 0, 0], [100, 1, 250]]},
        {"sectionNotes": [[200, 2, 0]]},
        {"mustHitSection": false, "sectionNotes": []},
        {"mustHitSection": true, "sectionNotes": [[50, 3, 10]]}])"));
    ASSERT_EQ(list.countNote, 4);
    ASSERT_EQ(list.unspawnNotes.size(), 4u);
    struct Expected {
        float time;
        int lane;
        bool mustPress;
        float sustain;
    };
    const Expected expected[] = {
        {50, 3, true, 10}, {100, 1, true, 250}, {200, 2, false, 0}, {300, 0, true, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Note& n = list.unspawnNotes[i];
        EXPECT_EQ(n.strumTime, expected[i].time) << i;
        EXPECT_EQ(n.noteData, expected[i].lane) << i;
        EXPECT_EQ(n.mustPress, expected[i].mustPress) << i;
        EXPECT_EQ(n.sustainLength, expected[i].sustain) << i;
        EXPECT_FALSE(n.isSustainNote);
        EXPECT_EQ(n.noteScore, 1.0f);
    }
}

TEST(NoteListBuilder, PrevNoteFollowsChartOrderAcrossTheSort) {
    // Chart order: A(300) B(100) C(200) D(50); sorted: D B C A.
    const NoteList list = buildNoteList(song(R"([
        {"sectionNotes": [[300, 0, 0], [100, 1, 0]]}, {"sectionNotes": [[200, 2, 0], [50, 3, 0]]}])"));
    const auto& n = list.unspawnNotes;
    ASSERT_EQ(n.size(), 4u);
    // Finds a note's sorted index by its time. This works because the four times differ and whole
    // numbers of this size are exact as floats.
    const auto at = [&](float t) {
        for (std::size_t i = 0; i < n.size(); ++i)
            if (n[i].strumTime == t)
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(n[at(300)].prevNote, at(300)); // the first chart note refers to itself
    EXPECT_EQ(n[at(100)].prevNote, at(300));
    EXPECT_EQ(n[at(200)].prevNote, at(100));
    EXPECT_EQ(n[at(50)].prevNote, at(200));
    for (const Note& note : n) {
        EXPECT_GE(note.prevNote, 0);
        EXPECT_LT(note.prevNote, list.countNote);
    }
}

TEST(NoteListBuilder, EqualTimesKeepChartOrder) {
    // The tie runs across a section border as well as within one section, so the order must come
    // from the whole chart. An unstable sort could swap these notes from one build to another.
    const NoteList list = buildNoteList(song(R"([
        {"sectionNotes": [[100, 0, 0], [100, 1, 0]]}, {"mustHitSection": true, "sectionNotes": [[100, 2, 0]]}])"));
    ASSERT_EQ(list.countNote, 3);
    EXPECT_EQ(list.unspawnNotes[0].noteData, 0);
    EXPECT_EQ(list.unspawnNotes[1].noteData, 1);
    EXPECT_EQ(list.unspawnNotes[2].noteData, 2);
}

TEST(NoteListBuilder, LanesTruncateTowardZeroAndOutsideLanesStay) {
    struct Case {
        double lane;
        int noteData;
        bool playable;
    };
    // Truncation sends -0.5 and -0.99 to lane 0, where rounding down would give the unplayable -1.
    // Lanes outside 0 to 3 are neither clamped nor dropped: the note stays in the list with its
    // number, and isPlayableLane tells it apart.
    const Case cases[] = {{1.9, 1, true}, {-0.5, 0, true}, {-0.99, 0, true}, {3.999, 3, true},
                          {4, 4, false},  {7, 7, false},   {-1, -1, false},  {-1000, -1000, false}};
    for (const Case& c : cases) {
        const NoteList list =
            buildNoteList(song(R"([{"sectionNotes": [[10, )" + std::to_string(c.lane) + ", 0]]}]"));
        ASSERT_EQ(list.countNote, 1) << c.lane;
        EXPECT_EQ(list.unspawnNotes[0].noteData, c.noteData) << c.lane;
        EXPECT_EQ(isPlayableLane(list.unspawnNotes[0].noteData), c.playable) << c.lane;
    }
}

TEST(NoteListBuilder, SortByShitIsTheFloatComparison) {
    // Notes a and c differ in lane and index but still compare as equal, because only the time
    // counts. The order of equal notes is thus left to the sort.
    const Note a(1.0f, 0, 0), b(2.0f, 0, 1), c(1.0f, 3, 2);
    EXPECT_LT(sortByShit(a, b), 0);
    EXPECT_GT(sortByShit(b, a), 0);
    EXPECT_EQ(sortByShit(a, c), 0);
}

TEST(NoteListBuilder, Version4AndLoadedChartGiveTheSameList) {
    const std::string text = R"({"song": {"notes": [{"mustHitSection": true, "sectionNotes": [[20, 1, 0]]},
        {"sectionNotes": [[10, 2, 5]]}]}})";
    const auto v4 = parseVersion4Chart(text, "v4");
    const auto battle = parseBattleChart(text, "b");
    ASSERT_TRUE(v4.ok() && battle.ok());
    // LoadedChart can hold either record form, so the same text read both ways must give equal
    // lists.
    const NoteList a = buildNoteList(LoadedChart{*v4});
    const NoteList b = buildNoteList(LoadedChart{*battle});
    EXPECT_EQ(a.unspawnNotes, b.unspawnNotes);
    ASSERT_EQ(a.countNote, 2);
    EXPECT_EQ(a.unspawnNotes[0].strumTime, 10);
    EXPECT_FALSE(a.unspawnNotes[0].mustPress);
}

TEST(NoteListBuilder, Playability) {
    struct Case {
        const char* sections;
        const char* reason; // nullptr: playable
    };
    // What decides is whether the player has at least one note in lanes 0 to 3. A note in lane 4
    // of a player section does not count, even with an opponent note beside it. The opponent may
    // have no notes at all, or only one outside the lanes.
    const Case cases[] = {
        {R"([{"mustHitSection": true, "sectionNotes": [[1, 0, 0]]}, {"sectionNotes": [[2, 3, 0]]}])",
         nullptr},
        {"[]", "no notes"},
        {R"([{"sectionNotes": []}])", "no notes"},
        {R"([{"sectionNotes": [[1, 0, 0]]}])", "no note for the player"},
        {R"([{"mustHitSection": true, "sectionNotes": [[1, 0, 0]]}])", nullptr},
        {R"([{"mustHitSection": true, "sectionNotes": [[1, 4, 0]]}, {"sectionNotes": [[2, 3, 0]]}])",
         "no note for the player"},
        {R"([{"mustHitSection": true, "sectionNotes": [[1, 1, 0]]}, {"sectionNotes": [[2, 7, 0]]}])",
         nullptr},
    };
    for (const Case& c : cases) {
        const platform::Status status = checkPlayable(buildNoteList(song(c.sections)));
        if (!c.reason) {
            EXPECT_TRUE(status.ok()) << c.sections << " -> " << status.error();
        } else {
            ASSERT_FALSE(status.ok()) << c.sections;
            EXPECT_NE(status.error().find(c.reason), std::string::npos) << status.error();
        }
    }
}
