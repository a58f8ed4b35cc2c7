/*
 * Checks that chart text becomes a battle or version-4 record with the right values, defaults and
 * tolerance for unknown members. Inline JSON goes through the battle helper or the version-4
 * parser, and the resulting fields are compared one by one. The writer test sends a record out to
 * text and back in. The last test walks the built-in charts and requires the direct text-to-record
 * route to give the same record as the route through a parsed JSON document.
 */
#include "chart/ChartJson.h"
#include "chart/ChartReader.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// ASSERT_ macros return void and cannot be used in a function with a result, so a failed parse is
// recorded with EXPECT_ and an empty record is returned. The calling test then goes on without
// dereferencing a failed result.
RootBattle battle(const std::string& text) {
    auto root = parseBattleChart(text, "test.json");
    EXPECT_TRUE(root.ok()) << root.error();
    return root.ok() ? *root : RootBattle{};
}
} // namespace

TEST(ChartRecord, BattleFormReadsEveryMember) {
    const RootBattle root = battle(R"({
        "song": {"song": "Sunny", "bpm": 120, "sections": 2, "needsVoices": true, "player1": "bf",
                 "player2": "dad", "sectionLengths": [16, "x", null], "speed": 2.5, "validScore": true,
                 "notes": [{"lengthInSteps": 16, "bpm": 130, "changeBPM": true, "mustHitSection": true,
                            "typeOfSection": 1, "sectionNotes": [[100, 1, 0], [200.5, 2, 50, "Alt", 9]]}]},
        "bpm": 999, "sections": 7, "notes": [{"lengthInSteps": 8}]})");
    const SongBattle& s = root.song;
    EXPECT_EQ(s.song, "Sunny");
    EXPECT_EQ(s.bpm, 120);
    EXPECT_EQ(s.sections, 2);
    EXPECT_TRUE(s.needsVoices);
    EXPECT_EQ(s.player1, "bf");
    EXPECT_EQ(s.player2, "dad");
    ASSERT_EQ(s.sectionLengths.size(), 3u);
    // The elements stay raw JSON values: a number, a string and a null share one array, and none
    // is converted or dropped, which is why the size is 3.
    EXPECT_EQ(s.sectionLengths[1], "x");
    EXPECT_TRUE(s.sectionLengths[2].is_null());
    EXPECT_EQ(s.speed, 2.5);
    EXPECT_TRUE(s.validScore);
    ASSERT_EQ(s.notes.size(), 1u);
    const NoteBattle& n = s.notes[0];
    EXPECT_EQ(n.lengthInSteps, 16);
    EXPECT_EQ(n.bpm, 130);
    EXPECT_TRUE(n.changeBPM);
    EXPECT_TRUE(n.mustHitSection);
    EXPECT_EQ(n.typeOfSection, 1);
    ASSERT_EQ(n.sectionNotes.size(), 2u);
    // The source entry has five elements, [200.5, 2, 50, "Alt", 9]; the record keeps time, lane
    // and sustain, and the tail does not make the parse fail.
    EXPECT_EQ(n.sectionNotes[1], (NoteEntry{200.5, 2, 50}));
    // The top-level copy is kept but disagrees; the game reads song.
    EXPECT_EQ(root.bpm, 999);
    EXPECT_EQ(root.sections, 7);
    ASSERT_EQ(root.notes.size(), 1u);
    EXPECT_EQ(root.notes[0].lengthInSteps, 8);
}

TEST(ChartRecord, MissingMembersKeepDefaults) {
    struct Case {
        const char* text;
    };
    // An absent song, an empty one, a null one and a null notes list must all end in the same
    // default record. The last case adds unknown members at both levels, which are skipped along
    // with their nested values.
    const Case cases[] = {{"{}"},
                          {R"({"song": {}})"},
                          {R"({"song": null})"},
                          {R"({"song": {"notes": []}})"},
                          {R"({"other": 1, "song": {"extra": [1, 2], "notes": null}})"}};
    for (const Case& c : cases) {
        const RootBattle root = battle(c.text);
        EXPECT_TRUE(root.song.notes.empty()) << c.text;
        EXPECT_EQ(root.song.song, "") << c.text;
        EXPECT_EQ(root.song.bpm, 0) << c.text;
        EXPECT_FALSE(root.song.needsVoices) << c.text;
        EXPECT_EQ(root.song.speed, 0) << c.text;
    }
    // Here the section itself exists, so the defaults are tested one level deeper than in the
    // cases above.
    const RootBattle section = battle(R"({"song": {"notes": [{"sectionNotes": [[1, 2, 3]]}]}})");
    ASSERT_EQ(section.song.notes.size(), 1u);
    EXPECT_FALSE(section.song.notes[0].mustHitSection); // absent: the opponent's
    EXPECT_EQ(section.song.notes[0].lengthInSteps, 0);
}

TEST(ChartRecord, Version4FormReadsEveryMember) {
    const auto root = parseVersion4Chart(R"({"song": {"player1": "bf", "player2": "mom", "song": "Planes",
        "stage": "roof", "needsVoices": true, "validScore": true, "speed": 1.25, "bpm": 140,
        "notes": [{"lengthInSteps": 16, "mustHitSection": true, "typeOfSection": 0, "altAnim": true,
                   "changeBPM": false, "bpm": 140, "sectionNotes": [[10, 3, 0]]}]}, "unused": true})",
                                         "v4.json");
    ASSERT_TRUE(root.ok()) << root.error();
    const Version4::Song& s = root->song;
    EXPECT_EQ(s.player2, "mom");
    EXPECT_EQ(s.stage, "roof");
    EXPECT_EQ(s.speed, 1.25);
    EXPECT_EQ(s.bpm, 140);
    ASSERT_EQ(s.notes.size(), 1u);
    EXPECT_TRUE(s.notes[0].altAnim);
    EXPECT_TRUE(s.notes[0].mustHitSection);
    EXPECT_EQ(s.notes[0].sectionNotes[0], (NoteEntry{10, 3, 0}));
}

TEST(ChartRecord, Version4DocumentReadAsBattleFormMemberByMember) {
    // The stage and altAnim members have no place in the battle record. They must be passed over
    // without an error while the members both forms share, such as player1, bpm and
    // mustHitSection, are still filled.
    const std::string v4 = R"({"song": {"stage": "roof", "player1": "bf", "bpm": 90,
        "notes": [{"altAnim": true, "mustHitSection": true, "sectionNotes": [[5, 0, 0]]}]}})";
    const RootBattle root = battle(v4);
    EXPECT_EQ(root.song.player1, "bf");
    EXPECT_EQ(root.song.bpm, 90);
    ASSERT_EQ(root.song.notes.size(), 1u);
    EXPECT_TRUE(root.song.notes[0].mustHitSection);
    EXPECT_EQ(root.song.notes[0].sectionNotes.size(), 1u);
}

TEST(ChartRecord, NoteEntriesAreReadAsDoublesBeyondTheThirdIgnored) {
    const RootBattle root = battle(R"({"song": {"notes": [{"sectionNotes": [
        [1, 2, 3], [1.9, -0.5, 0.25, {"kind": "x"}, [1]], [-100, 7, 0], [100000000, 1000, -100000000]]}]}})");
    const auto& entries = root.song.notes[0].sectionNotes;
    ASSERT_EQ(entries.size(), 4u);
    // The lane stays -0.5 in the record; truncation to a whole lane happens later, in
    // buildNoteList. The object and the array after the third element are ignored although they
    // are not numbers.
    EXPECT_EQ(entries[1], (NoteEntry{1.9, -0.5, 0.25}));
    EXPECT_EQ(entries[2], (NoteEntry{-100, 7, 0}));
    EXPECT_EQ(entries[3], (NoteEntry{1e8, 1000, -1e8}));
}

TEST(ChartRecord, ByteOrderMarkIsAccepted) {
    // Editors on some systems start UTF-8 files with one.
    const RootBattle root = battle("\xef\xbb\xbf{\"song\": {\"bpm\": 7}}");
    EXPECT_EQ(root.song.bpm, 7);
}

TEST(ChartRecord, WriterRoundTripsTheBattleForm) {
    const RootBattle root = battle(R"({"song": {"song": "S", "bpm": 100, "sectionLengths": [[1], {"a": 2}],
        "notes": [{"mustHitSection": true, "sectionNotes": [[1.5, 2, 0]]}]}})");
    const auto again = parseBattleChart(platform::recordText(root), "again");
    ASSERT_TRUE(again.ok()) << again.error();
    // Comparing the two texts covers the whole written record, including the raw sectionLengths
    // values. It could still pass if the writer left something out both times, so the next check
    // looks at a note in the reread record itself.
    EXPECT_EQ(platform::recordText(*again), platform::recordText(root));
    EXPECT_EQ(again->song.notes[0].sectionNotes[0], (NoteEntry{1.5, 2, 0}));
}

TEST(ChartRecord, EveryBuiltInChartReadsStraightIntoItsRecordAsThroughTheDocument) {
    int charts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(platform::builtInDataFolder() + "/Data")) {
        if (entry.path().extension() != ".json")
            continue;
        auto text = platform::readTextFile(entry.path().string(), CHART_JSON_LIMITS.maxBytes);
        ASSERT_TRUE(text.ok()) << text.error();
        // Both forms are tried on every file: a field of the other form is simply unknown there.
        const auto battle = platform::streamRecord<RootBattle>(*text);
        // A streamed result can be empty, which means the text could not be read by the direct
        // route. The assertion after this line requires both results before they are dereferenced.
        const auto version4 = platform::streamRecord<Version4::Root>(*text);
        ASSERT_TRUE(battle && version4) << entry.path() << " left the fast road";
        const auto json = platform::parseJson(*text, CHART_JSON_LIMITS);
        ASSERT_TRUE(json.ok()) << json.error();
        // Both records are written out and the outputs compared, so a difference in any written
        // member fails the test without a field-by-field list here.
        EXPECT_EQ(platform::writeRecord(*battle),
                  platform::writeRecord(*platform::readRecord<RootBattle>(*json)))
            << entry.path();
        EXPECT_EQ(platform::writeRecord(*version4),
                  platform::writeRecord(*platform::readRecord<Version4::Root>(*json)))
            << entry.path();
        ++charts;
    }
    // With no .json file in the folder the loop would check nothing and the test would pass, so at
    // least one chart is required.
    EXPECT_GT(charts, 0) << "no chart in the data folder";
}
