// A perfect player wins every built-in song at every difficulty with every
// judgement Sick; with no player at all the song is lost.
#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <tuple>

#include "GameRun.h"

namespace {

// These names go to `--difficulty`, and the report must give the same ones back.
const char* const DIFFICULTIES[] = {"easy", "normal", "hard"};

// Builds the song and difficulty pairs when the suite is instantiated. With the full matrix, 4
// songs would give 12 runs; otherwise there is one at most.
std::vector<std::tuple<std::string, std::string>> autoplayCases() {
    std::vector<std::tuple<std::string, std::string>> cases;
    const auto songs = builtInSongs();
#if SINGOFF_E2E_FULL_MATRIX
    for (const auto& song : songs) {
        for (const char* difficulty : DIFFICULTIES)
            cases.emplace_back(song, difficulty);
    }
#else
    // Under the sanitizers one song on the fastest difficulty stands in for the matrix.
    if (!songs.empty())
        cases.emplace_back(songs.front(), "hard");
#endif
    return cases;
}

class AutoplayTest : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

// One run of the binary for each pair, judged by its report alone.
TEST_P(AutoplayTest, PerfectPlayerWinsWithEverythingSick) {
    const auto& [song, difficulty] = GetParam();
    TempDataDir dir;
    const GameRun run = runGame(dir, {"--play", song, "--difficulty", difficulty, "--autoplay"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.report.is_object()) << run.output;
    const auto& report = run.report;
    EXPECT_EQ(report["result"], "win") << report.dump(2);
    EXPECT_EQ(report["misses"], 0) << report.dump(2);
    // An empty chart would pass the comparison below as 0 equal to 0, so there must be notes to
    // hit.
    EXPECT_GT(report["playerNotes"].get<int>(), 0);
    // Every note of the player is Sick, and the zero counts around this check rule out extra
    // judgements of another kind.
    EXPECT_EQ(report["sick"], report["playerNotes"]) << report.dump(2);
    EXPECT_EQ(report["good"], 0);
    EXPECT_EQ(report["bad"], 0);
    EXPECT_EQ(report["shit"], 0);
    ASSERT_EQ(report["songs"].size(), 1u);
    EXPECT_EQ(report["songs"][0]["song"], song);
    EXPECT_EQ(report["songs"][0]["difficulty"], difficulty);
}

INSTANTIATE_TEST_SUITE_P(BuiltInSongs, AutoplayTest, testing::ValuesIn(autoplayCases()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param);
                             // Test names take only letters, digits and underscores, so a song
                             // "a-b" on hard becomes "a_b_hard". The cast is needed because
                             // `isalnum` is undefined for negative char values.
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

TEST(NoInputTest, SongIsLostWithTheBarFullAndTheFailPopup) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    TempDataDir dir;
    // No `--autoplay`, so no key is ever pressed.
    const GameRun run = runGame(dir, {"--play", songs.front(), "--difficulty", "normal"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.report.is_object()) << run.output;
    EXPECT_EQ(run.report["result"], "fail") << run.report.dump(2);
    // 80 is the full bar here, the value at which the song is lost.
    EXPECT_EQ(run.report["health"], 80) << run.report.dump(2);
    EXPECT_EQ(run.report["popup"], "fail");
    EXPECT_EQ(run.report["sick"], 0);
    // A lower bound, not an exact count: the song must have run through at least 40 missed notes
    // before it ended.
    EXPECT_GE(run.report["misses"].get<int>(), 40);
}

} // namespace
