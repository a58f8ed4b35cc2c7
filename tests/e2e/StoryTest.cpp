// A story plays its songs in a row with the score carried, opens the win
// popup once at the end, and keeps its best score for the next run.
#include <gtest/gtest.h>

#include "GameRun.h"

namespace {

TEST(StoryTest, WeekOnePlaysThreeSongsAndSavesTheHighScore) {
    TempDataDir dir;
    const GameRun first = runGame(dir, {"--story", "5", "--difficulty", "normal", "--autoplay"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(first.report.is_object()) << first.output;
    const auto& report = first.report;
    EXPECT_EQ(report["result"], "win") << report.dump(2);
    ASSERT_EQ(report["songs"].size(), 3u) << report.dump(2);
    const char* const tracks[] = {"sunny-side", "backyard-brawl", "rooftop-rumble"};
    long long sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(report["songs"][i]["song"], tracks[i]);
        EXPECT_EQ(report["songs"][i]["result"], "win");
        EXPECT_GT(report["songs"][i]["score"].get<long long>(), 0);
        sum += report["songs"][i]["score"].get<long long>();
    }
    // The run's score is carried from song to song.
    EXPECT_EQ(report["score"].get<long long>(), sum);
    EXPECT_EQ(report["winPopups"], 1);
    EXPECT_EQ(report["storyHighScoreAtStart"], 0);
    EXPECT_EQ(report["storyHighScore"].get<long long>(), sum);

    const GameRun second = runGame(dir, {"--story", "5", "--difficulty", "normal", "--autoplay"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_TRUE(second.report.is_object()) << second.output;
    EXPECT_EQ(second.report["storyHighScoreAtStart"].get<long long>(), sum);
}

} // namespace
