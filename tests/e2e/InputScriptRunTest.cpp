// --input: a bad script stops the run before anything plays.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameRun.h"

namespace {

std::string writeScript(const TempDataDir& dir, const std::string& text) {
    const auto path = (dir.path() / "presses.txt").string();
    std::ofstream(path) << text;
    return path;
}

struct BadScript {
    const char* name;
    const char* text; // nullptr: no file at all
    const char* line; // what the message names after the file
};

class InputScriptRunBadTest : public testing::TestWithParam<BadScript> {};

TEST_P(InputScriptRunBadTest, ExitsWithCode2NamingFileAndLineAndPlaysNothing) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    TempDataDir dir;
    const std::string path =
        GetParam().text ? writeScript(dir, GetParam().text) : (dir.path() / "missing.txt").string();
    const GameRun run = runGame(dir, {"--play", songs.front(), "--input", path});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(path + GetParam().line), std::string::npos) << run.output;
    EXPECT_TRUE(run.report.is_null()) << run.report.dump(2);
}

INSTANTIATE_TEST_SUITE_P(Scripts, InputScriptRunBadTest,
                         testing::Values(BadScript{"MissingFile", nullptr, ":"},
                                         BadScript{"MalformedLine", "# ok\n100 0 down\n100 zero up\n", ":3:"},
                                         BadScript{"LaneOutside", "100 7 down\n", ":1:"},
                                         BadScript{"OutOfOrder", "300 1 down\n200 1 up\n", ":2:"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
