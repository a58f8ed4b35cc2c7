/*
 * Checks the JSON that the composer writes for a finished chart, in both the battle and the
 * version-4 form. A fixture score is arranged, turned into a chart and written out, then the
 * document is compared with that same chart. Expected notes therefore come from the chart object
 * and not from fixed numbers. The last test covers the choice of form by song id.
 */
#include "ChartJson.h"
#include "ScoreFixture.h"

#include <gtest/gtest.h>

namespace compose {
namespace {

using nlohmann::json;

// The size assertions come before the indexing, since a const json array does not check its
// bounds. A failed ASSERT_ leaves only this helper, not the calling test. Times and sustains are
// compared as doubles within a few units in the last place.
void expectNoteEntries(const json& sections, const Chart& chart) {
    ASSERT_EQ(sections.size(), chart.sections.size());
    for (std::size_t s = 0; s < sections.size(); ++s) {
        EXPECT_EQ(sections[s]["lengthInSteps"], 16);
        EXPECT_EQ(sections[s]["mustHitSection"], chart.sections[s].mustHitSection);
        const json& entries = sections[s]["sectionNotes"];
        ASSERT_EQ(entries.size(), chart.sections[s].notes.size());
        for (std::size_t n = 0; n < entries.size(); ++n) {
            ASSERT_EQ(entries[n].size(), 3u);
            EXPECT_DOUBLE_EQ(entries[n][0].get<double>(), chart.sections[s].notes[n].timeMs);
            EXPECT_EQ(entries[n][1].get<int>(), chart.sections[s].notes[n].lane);
            EXPECT_DOUBLE_EQ(entries[n][2].get<double>(), chart.sections[s].notes[n].sustainMs);
        }
    }
}

// The documents are read back through text, as the game reads them.
TEST(ChartJson, BattleFormCarriesTheSongRecordAndATopLevelCopy) {
    Score score = test::fixtureScore(1);
    Chart chart = buildChart(arrange(score), Difficulty::Normal);
    json doc = json::parse(battleChartJson(chart, score, Difficulty::Normal).dump());
    const json& song = doc["song"];
    EXPECT_EQ(song["song"], "Fixture");
    EXPECT_EQ(song["bpm"], 150);
    EXPECT_EQ(song["sections"], static_cast<int>(chart.sections.size()));
    EXPECT_EQ(song["needsVoices"], true);
    EXPECT_EQ(song["player1"], "Player");
    EXPECT_EQ(song["player2"], "Rocco");
    EXPECT_TRUE(song["validScore"].get<bool>());
    EXPECT_TRUE(song["speed"].is_number());
    EXPECT_TRUE(song["sectionLengths"].is_array());
    expectNoteEntries(song["notes"], chart);
    // The section list is written twice, once inside song and once beside it, and both copies must
    // be equal.
    EXPECT_EQ(doc["notes"], song["notes"]);
    EXPECT_EQ(doc["bpm"], 150);
}

TEST(ChartJson, Version4FormHasOnlyTheSongRecord) {
    Score score = test::fixtureScore(23);
    Chart chart = buildChart(arrange(score), Difficulty::Hard);
    json doc = json::parse(version4ChartJson(chart, score, Difficulty::Hard).dump());
    // A size of one shows that this form has no top-level copy of the notes or bpm.
    ASSERT_EQ(doc.size(), 1u);
    const json& song = doc["song"];
    for (const char* member :
         {"player1", "player2", "notes", "song", "stage", "needsVoices", "validScore", "speed", "bpm"})
        EXPECT_TRUE(song.contains(member)) << member;
    for (const auto& section : song["notes"])
        for (const char* member : {"typeOfSection", "altAnim", "changeBPM", "bpm"})
            EXPECT_TRUE(section.contains(member)) << member;
    expectNoteEntries(song["notes"], chart);
}

TEST(ChartJson, FormIsChosenBySongId) {
    // These are the ids for which usesVersion4Form, on the reading side, picks the version-4 form.
    // The two must agree, because a version-4 document read as the battle form loses members such
    // as stage and altAnim. The ids 22, 26, 31 and 33 below test the edges of the set.
    for (int id : {23, 24, 25, 32})
        EXPECT_TRUE(usesVersion4(id)) << id;
    for (int id : {0, 1, 22, 26, 31, 33, 76})
        EXPECT_FALSE(usesVersion4(id)) << id;
}

} // namespace
} // namespace compose
