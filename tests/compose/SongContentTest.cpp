// Checks of the shipped scores and the song table, so that a score edit that breaks a rule of the
// game (or leaves the table stale) fails here rather than in play.
#include "Chart.h"
#include "SongRenderer.h"
#include "SongTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace compose {
namespace {

const std::filesystem::path SCORES = std::filesystem::path(SINGOFF_SOURCE_DIR) / "content" / "scores";

// Table positions are fixed: the tutorial first, then the weeks, then free play.
const std::vector<std::pair<int, std::string>> TABLE_ORDER{
    {22, "tutorial"},    {1, "sunny-side"},    {2, "backyard-brawl"}, {3, "rooftop-rumble"},
    {4, "static-shock"}, {5, "night-market"},  {6, "thunder-road"},   {7, "last-stand"},
    {8, "lazy-river"},   {23, "paper-planes"}, {76, "pixel-panic"}};

Score load(const std::filesystem::path& path) {
    auto score = readScore(path.string());
    EXPECT_TRUE(score.ok()) << score.error();
    return score.ok() ? score.value() : Score{};
}

TEST(SongContent, EverySongFollowsTheRulesOfABattle) {
    for (const auto& [id, name] : TABLE_ORDER) {
        SCOPED_TRACE(name);
        Score score = load(SCORES / (name + ".json"));
        ASSERT_EQ(score.id, id);
        ASSERT_EQ(score.textName, name);
        EXPECT_GE(score.bpm, 90);
        EXPECT_LE(score.bpm, 180);
        Arrangement song = arrange(score);
        double seconds = static_cast<double>(songFrames(song)) / SAMPLE_RATE;
        EXPECT_GE(seconds, 90.0);
        EXPECT_LE(seconds, 150.0);
        Chart chart = buildChart(song, Difficulty::Normal);
        // Sections with notes alternate between the singers, the opponent first.
        std::vector<bool> owners;
        for (const auto& section : chart.sections)
            if (!section.notes.empty() && (owners.empty() || owners.back() != section.mustHitSection))
                owners.push_back(section.mustHitSection);
        ASSERT_GE(owners.size(), 8u);
        for (std::size_t i = 0; i < owners.size(); ++i)
            EXPECT_EQ(owners[i], i % 2 == 1) << "exchange " << i;
        const auto& first =
            std::find_if(chart.sections.begin(), chart.sections.end(), [](const ChartSection& s) {
                return !s.notes.empty();
            })->notes.front();
        EXPECT_GE(first.timeMs, 1500.0);
    }
}

TEST(SongContent, TheTutorialHasNoFastPassages) {
    Score score = load(SCORES / "tutorial.json");
    Arrangement song = arrange(score);
    Chart chart = buildChart(song, Difficulty::Normal);
    double previous = -1e9;
    for (const auto& section : chart.sections)
        for (const auto& note : section.notes) {
            EXPECT_GE(note.timeMs - previous, 300.0) << "note at " << note.timeMs;
            previous = note.timeMs;
        }
}

TEST(SongContent, SongTableListsEverySongInItsPositionAsComposed) {
    std::ifstream in(std::filesystem::path(SINGOFF_SOURCE_DIR) / "content" / "tables" / "songs.json");
    ASSERT_TRUE(in);
    auto table = nlohmann::json::parse(in)["listSong"];
    ASSERT_EQ(table.size(), TABLE_ORDER.size());
    for (std::size_t position = 0; position < TABLE_ORDER.size(); ++position) {
        SCOPED_TRACE(TABLE_ORDER[position].second);
        Score score = load(SCORES / (TABLE_ORDER[position].second + ".json"));
        EXPECT_EQ(table[position], nlohmann::json(songTableEntry(arrange(score))))
            << "regenerate content/tables/songs.json with singoff_compose table";
    }
}

TEST(SongContent, LoopScoresAreInstrumentalLoops) {
    for (const char* name : {"menuMusic", "winJingle", "failLoop"}) {
        SCOPED_TRACE(name);
        Score score = load(SCORES / "sounds" / (std::string(name) + ".json"));
        EXPECT_TRUE(score.loop);
        Arrangement song = arrange(score);
        EXPECT_TRUE(song.sung.empty());
        double seconds = song.grid.timeMs(song.totalSteps()) / 1000.0;
        EXPECT_GE(seconds, 8.0);
        EXPECT_LE(seconds, 40.0);
    }
}

} // namespace
} // namespace compose
