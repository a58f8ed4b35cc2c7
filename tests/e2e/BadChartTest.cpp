// A chart that cannot be read ends in the notice, not in an endless loading
// screen: the run reports the problem, exits cleanly and the save is as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sqlite3.h>

#include "GameRun.h"

namespace {

namespace fs = std::filesystem;

// Every row of every table of the preference store, as text.
std::string dumpStore(const fs::path& folder) {
    std::string dump;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        if (entry.path().extension() != ".db" && entry.path().extension() != ".sqlite") continue;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(entry.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            continue;
        }
        auto collect = [](void* out, int columns, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            for (int i = 0; i < columns; ++i) text += std::string(values[i] ? values[i] : "NULL") + "|";
            text += "\n";
            return 0;
        };
        std::string tables;
        sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", collect, &tables, nullptr);
        std::size_t start = 0;
        while (start < tables.size()) {
            const std::size_t bar = tables.find('|', start);
            const std::string table = tables.substr(start, bar - start);
            start = tables.find('\n', bar) + 1;
            dump += name + ":" + table + "\n";
            sqlite3_exec(db, ("SELECT * FROM \"" + table + "\" ORDER BY 1").c_str(), collect, &dump, nullptr);
        }
        sqlite3_close(db);
    }
    return dump;
}

struct BadChart {
    const char* name;
    const char* content;  // nullptr: the file does not exist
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
    if (GetParam().content != nullptr) std::ofstream(chart) << GetParam().content;
    const GameRun run = runGame(dir, {"--play", songs.front(), "--difficulty", "easy", "--autoplay", "--chart",
                                      chart.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.report.is_object()) << run.output;
    EXPECT_EQ(run.report["result"], "error") << run.report.dump(2);
    EXPECT_EQ(run.report["popup"], "notice");
    const std::string message = run.report.value("message", "");
    EXPECT_NE(message.find("chart.json"), std::string::npos) << message;
    EXPECT_EQ(dumpStore(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Charts, BadChartTest,
                         testing::Values(BadChart{"Missing", nullptr}, BadChart{"Malformed", "{\"song\": {\"notes\": ["},
                                         BadChart{"NoNotes", "{\"song\": {\"song\": \"x\", \"notes\": []}}"}),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
