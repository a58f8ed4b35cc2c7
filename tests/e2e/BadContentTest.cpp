// Content tables the game cannot play with stop it at start-up, naming the
// file and the member, before anything is saved from them.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace {

namespace fs = std::filesystem;

// One spoiled table and the complaint it must cause.
struct BadTable {
    const char* name;
    // Name of the file inside the `tables` folder.
    const char* file;
    // Turns the shipped table's text into the bad one.
    std::function<std::string(const std::string&)> spoil;
    // The text expected right after the file's path and ": ". It names the member and the problem,
    // or only the problem when the file cannot be parsed at all.
    const char* member;
};

class BadContentTest : public testing::TestWithParam<BadTable> {};

TEST_P(BadContentTest, StopsAtStartUpNamingTheFileAndTheMember) {
    TempDataDir dir;
    const fs::path content = dir.path() / "content";
    fs::create_directories(content / "tables");
    // Builds a content folder out of links to the real one, with only the tables as real copies.
    for (const auto& entry : fs::directory_iterator(dataFolder())) {
        // `tables` already exists as a folder of its own, so linking it as well would fail.
        if (entry.path().filename() != "tables")
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    }
    // Copied and not linked: writing through a link would spoil the game's real tables for every
    // later run.
    for (const auto& entry : fs::directory_iterator(dataFolder() / "tables"))
        fs::copy(entry.path(), content / "tables");
    const fs::path table = content / "tables" / GetParam().file;
    std::ifstream in(table);
    // Read to the end before the next line truncates the same file. The temporary stream there
    // closes with its statement, so the bad text is on disk before the game starts.
    const std::string shipped((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(table, std::ios::trunc) << GetParam().spoil(shipped);

    const GameRun run = runGame(dir, {"--content-dir", content.string(), "--story", "1", "--autoplay"});
    // Bad content ends with status 1, unlike a bad command line, which ends with 2.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(table.string() + ": " + GetParam().member), std::string::npos) << run.output;
    EXPECT_TRUE(run.report.is_null()) << "no song was played";
    // Looks for a record of the first run in the store: the tables must be refused before it is
    // written.
    EXPECT_EQ(dumpStore(dir.path()).find("FIRST_PLAY"), std::string::npos) << "nothing was saved";
}

// Takes a table that is a bare list or one that holds the list under `listSong`. `songs` is a
// reference, so the change lands in `table` and in the dumped text.
std::string firstSongBeatZero(const std::string& text) {
    auto table = nlohmann::json::parse(text);
    auto& songs = table.is_array() ? table : table["listSong"];
    songs[0]["valueBeat"] = 0;
    return table.dump();
}

INSTANTIATE_TEST_SUITE_P(Tables, BadContentTest,
                         testing::Values(BadTable{"BeatOfZero", "songs.json", firstSongBeatZero,
                                                  "listSong[0].valueBeat: must be above 0"},
                                         BadTable{"EmptyConfig", "config.json",
                                                  [](const std::string&) { return std::string(); },
                                                  "not JSON"},
                                         BadTable{"ConfigWithoutPoints", "config.json",
                                                  [](const std::string& text) {
                                                      auto config = nlohmann::json::parse(text);
                                                      // A missing member is refused with the same words as
                                                      // a zero one.
                                                      config.erase("numScoreIncrease");
                                                      return config.dump();
                                                  },
                                                  "numScoreIncrease: must be above 0"},
                                         BadTable{"FirstRunOfTheWrongType", "first-run.json",
                                                  [](const std::string& text) {
                                                      auto firstRun = nlohmann::json::parse(text);
                                                      // Still valid JSON, so it is the type check that has
                                                      // to refuse it, not the parser.
                                                      firstRun["listDataSong"] = "none";
                                                      return firstRun.dump();
                                                  },
                                                  "listDataSong: expected a list"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
