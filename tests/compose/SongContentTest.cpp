// Checks of the shipped scores and the song table, so that a score edit that breaks a rule of the
// game (or leaves the table stale) fails here rather than in play.
#include "Chart.h"
#include "LaneClearance.h"
#include "SongRenderer.h"
#include "SongTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>

namespace compose {
namespace {

const std::filesystem::path SCORES = std::filesystem::path(SINGOFF_SOURCE_DIR) / "content" / "scores";

// Table positions are fixed: the tutorial first, then the weeks, then free play.
const std::vector<std::pair<int, std::string>> TABLE_ORDER{
    {22, "tutorial"},     {1, "sunny-side"},    {2, "backyard-brawl"}, {3, "rooftop-rumble"},
    {4, "static-shock"},  {5, "night-market"},  {6, "thunder-road"},   {7, "last-stand"},
    {8, "lazy-river"},    {23, "paper-planes"}, {76, "pixel-panic"},   {9, "swamp-stomp"},
    {10, "curtain-call"}, {13, "roller-disco"}, {14, "boardwalk"},     {15, "high-tide"},
    {77, "byte-fight"},   {78, "final-boss"},   {11, "milkshake"},     {12, "jukebox-jive"},
    {16, "powder-day"},   {17, "aurora"},       {18, "avalanche"},     {20, "tumbleweed"},
    {21, "mirage"},       {19, "dust-devil"},   {26, "soundcheck"},    {27, "spotlight"},
    {28, "supernova"}};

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

const Difficulty DIFFICULTIES[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

// No arrow reaches a receptor that the previous arrow of its lane (of either side) still occupies, or
// whose long note the player still holds: the receptor would judge or settle the wrong arrow.
TEST(SongContent, EveryArrowFindsItsReceptorFree) {
    for (const auto& [id, name] : TABLE_ORDER) {
        Score score = load(SCORES / (name + ".json"));
        Arrangement song = arrange(score);
        for (Difficulty d : DIFFICULTIES) {
            SCOPED_TRACE(name + " " + difficultyName(d));
            const LaneClearance clearance(d);
            std::vector<std::pair<ChartNote, bool>> notes;
            for (const auto& section : buildChart(song, d).sections)
                for (const auto& note : section.notes)
                    notes.emplace_back(note, section.mustHitSection);
            std::sort(notes.begin(), notes.end(),
                      [](auto& a, auto& b) { return a.first.timeMs < b.first.timeMs; });
            std::array<double, 4> freeFrom{-1e9, -1e9, -1e9, -1e9};
            for (const auto& [note, player] : notes) {
                ASSERT_GE(note.lane, 0);
                ASSERT_LE(note.lane, 3);
                auto& lane = freeFrom[static_cast<std::size_t>(note.lane)];
                EXPECT_GE(clearance.entersMs(note, player), lane)
                    << "note at " << note.timeMs << " lane " << note.lane;
                lane = clearance.freeFromMs(note, player);
            }
        }
    }
}

struct Density {
    double mean;
    int peak; // the most player notes inside one second
};

Density densityOf(const Arrangement& song, Difficulty d) {
    Chart chart = buildChart(song, d);
    std::vector<double> times;
    for (const auto& section : chart.sections)
        if (section.mustHitSection)
            for (const auto& note : section.notes)
                times.push_back(note.timeMs);
    std::sort(times.begin(), times.end());
    int peak = 0;
    for (std::size_t from = 0, to = 0; to < times.size(); ++to) {
        while (times[to] - times[from] >= 1000.0)
            ++from;
        peak = std::max(peak, static_cast<int>(to - from + 1));
    }
    return {playerNotesPerSecond(chart, song.grid), peak};
}

// Easy about 1.5-2 player notes a second while the player sings, normal about 3, hard about 5 with
// peaks of 7-9 in the climax; the tutorial stays below all of them.
TEST(SongContent, ChartsAreAsBusyAsTheirDifficulty) {
    struct Range {
        double low, high;
    };
    const Range mean[] = {{1.3, 2.3}, {2.2, 3.6}, {3.8, 6.2}};
    for (const auto& [id, name] : TABLE_ORDER) {
        if (name == "tutorial")
            continue;
        Score score = load(SCORES / (name + ".json"));
        Arrangement song = arrange(score);
        for (Difficulty d : DIFFICULTIES) {
            SCOPED_TRACE(name + " " + difficultyName(d));
            Density density = densityOf(song, d);
            const Range& range = mean[static_cast<int>(d) - 1];
            EXPECT_GE(density.mean, range.low);
            EXPECT_LE(density.mean, range.high);
            if (d == Difficulty::Hard) {
                EXPECT_GE(density.peak, 7);
                EXPECT_LE(density.peak, 9);
            }
        }
    }
}

// Along every story each song is at least as busy as the one before, at every difficulty, and each
// week opens at least as busy as the previous week closed. The side stories (the characters' own,
// the modes') stand apart from the weeks, so only their own songs have to rise.
TEST(SongContent, DifficultyRisesAlongTheStories) {
    std::ifstream in(std::filesystem::path(SINGOFF_SOURCE_DIR) / "content" / "tables" / "stories.json");
    ASSERT_TRUE(in);
    std::map<int, std::string> names(TABLE_ORDER.begin(), TABLE_ORDER.end());
    std::map<std::string, std::array<double, 3>> means;
    auto meansOf = [&](const std::string& name) -> const std::array<double, 3>& {
        auto found = means.find(name);
        if (found != means.end())
            return found->second;
        const Score score = load(SCORES / (name + ".json"));
        Arrangement song = arrange(score);
        std::array<double, 3> m{};
        for (Difficulty d : DIFFICULTIES)
            m[static_cast<std::size_t>(d) - 1] = densityOf(song, d).mean;
        return means.emplace(name, m).first->second;
    };
    // The weeks are one chain; every other story but the tutorial is a chain of its own.
    std::vector<std::vector<std::string>> chains(1);
    const auto stories = nlohmann::json::parse(in);
    for (const auto& story : stories["listStory"]) {
        const int id = story["idStory"];
        if (id == 1)
            continue;
        const bool week = id >= 5 && id <= 10;
        if (!week)
            chains.emplace_back();
        for (int track : story["listTracks"])
            (week ? chains.front() : chains.back()).push_back(names.at(track));
    }
    ASSERT_GE(chains.front().size(), 10u);
    for (const auto& chain : chains) {
        for (Difficulty d : DIFFICULTIES) {
            double previous = 0;
            for (const auto& name : chain) {
                SCOPED_TRACE(name + " " + difficultyName(d));
                double mean = meansOf(name)[static_cast<std::size_t>(d) - 1];
                // A tenth of a note a second is within what tuning a chart to its density can hit.
                EXPECT_GE(mean, previous - 0.1);
                previous = std::max(previous, mean);
            }
        }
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
