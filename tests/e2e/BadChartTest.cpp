// A chart that cannot be read ends in the notice, not in an endless loading
// screen: the run reports the problem, exits cleanly and the save is as it was.
// (A chart file that is missing or not a regular file is refused by the
// command line before the game starts: CommandLineFailureTest.)
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameRun.h"

namespace {

namespace fs = std::filesystem;

struct BadChart {
    const char* name;
    const char* content;
};

class BadChartTest : public testing::TestWithParam<BadChart> {};

TEST_P(BadChartTest, EndsInTheNoticeWithTheSaveUntouched) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    TempDataDir dir;
    // A first good start writes the first-run records the bad run must leave alone.
    const GameRun setup = runGame(dir, {"--play", songs.front(), "--difficulty", "easy", "--autoplay"});
    ASSERT_EQ(setup.exitCode, 0) << setup.output;
    const std::string before = dumpStore(dir.path());
    ASSERT_FALSE(before.empty());

    const fs::path chart = dir.path() / "chart.json";
    std::ofstream(chart) << GetParam().content;
    const GameRun run = runGame(
        dir, {"--play", songs.front(), "--difficulty", "easy", "--autoplay", "--chart", chart.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.report.is_object()) << run.output;
    EXPECT_EQ(run.report["result"], "error") << run.report.dump(2);
    EXPECT_EQ(run.report["popup"], "notice");
    const std::string message = run.report.value("message", "");
    EXPECT_NE(message.find("chart.json"), std::string::npos) << message;
    EXPECT_EQ(dumpStore(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Charts, BadChartTest,
                         testing::Values(BadChart{"Malformed", "{\"song\": {\"notes\": ["},
                                         BadChart{"NoNotes", "{\"song\": {\"song\": \"x\", \"notes\": []}}"}),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
