// Whole-game runs over a store in trouble: a full disk, a lock held by
// another program, rows of a newer version, a lost FIRST_PLAY, a data folder
// that cannot be written. The game plays on, tells the player, and never
// loses or sets aside a healthy save.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sqlite3.h>

#include "GameRun.h"
#include "platform/SmallDisk.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* STORE = "progress.sqlite";

bool anythingSetAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt") != std::string::npos)
            return true;
    return false;
}

// Runs sql on the store through a connection of the test's own.
void runSql(const fs::path& store, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::vector<std::string> freePlay() {
    return {"--play", builtInSongs().front(), "--difficulty", "easy", "--autoplay"};
}

std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

bool told(const GameRun& run, const std::string& reason) {
    return run.output.find("progress cannot be saved: " + reason) != std::string::npos;
}

TEST(SaveTrouble, AFullDiskKeepsEveryValueShowsTheNoticeAndTheSongStillPlays) {
    TempDataDir dir;
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const std::string store = disk.path().string();
    const GameRun setup = runGame(dir, with(freePlay(), {"--data-dir", store}));
    ASSERT_EQ(setup.exitCode, 0) << setup.output;
    const std::string before = dumpStore(disk.path());
    ASSERT_NE(before.find("HIGHSCORESONG"), std::string::npos) << before;
    // A fresh folder without a best score makes the run write one.
    runSql(disk.path() / STORE, "DELETE FROM prefs WHERE key LIKE 'HIGHSCORESONG%'");
    const std::string withoutBest = dumpStore(disk.path());
    disk.fill();

    const GameRun run = runGame(dir, with(freePlay(), {"--data-dir", store}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report.value("result", ""), "win") << run.output;
    EXPECT_TRUE(told(run, "disk full")) << run.output;
    EXPECT_FALSE(anythingSetAside(disk.path()));
    EXPECT_EQ(dumpStore(disk.path()), withoutBest);

    disk.free();
    const GameRun later = runGame(dir, with(freePlay(), {"--data-dir", store}));
    EXPECT_EQ(later.exitCode, 0) << later.output;
    EXPECT_FALSE(told(later, "")) << later.output;
    EXPECT_NE(dumpStore(disk.path()).find("HIGHSCORESONG"), std::string::npos);
}

// Another program holds the store with an exclusive lock for the whole run:
// the game plays on in memory and writes nothing over the real save.
TEST(SaveTrouble, ALockedStoreKeepsEveryValueAndShowsTheNotice) {
    TempDataDir dir;
    ASSERT_EQ(runGame(dir, {"--story", "1", "--autoplay"}).exitCode, 0);
    const std::string before = dumpStore(dir.path());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / STORE).c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);

    const GameRun run = runGame(dir, freePlay());
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report.value("result", ""), "win") << run.output;
    EXPECT_TRUE(told(run, "the save is locked by another program")) << run.output;
    EXPECT_FALSE(anythingSetAside(dir.path()));
    EXPECT_EQ(dumpStore(dir.path()), before);
}

// Wins story 1, runs `sql` on the save, then starts story 1 again: the
// second run must begin from the first one's best score.
void playStoryOneAroundSql(const TempDataDir& dir, const char* sql) {
    const GameRun first = runGame(dir, {"--story", "1", "--autoplay"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const long long best = first.report["storyHighScore"].get<long long>();
    ASSERT_GT(best, 0);
    runSql(dir.path() / STORE, sql);

    const GameRun second = runGame(dir, {"--story", "1", "--autoplay"});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.report["storyHighScoreAtStart"].get<long long>(), best) << second.output;
}

// A newer version's row of a kind this one does not know.
TEST(SaveTrouble, AnUnknownKindKeepsEveryRecord) {
    TempDataDir dir;
    playStoryOneAroundSql(dir, "INSERT INTO prefs VALUES ('ZZZ', 7, 1)");
    EXPECT_FALSE(anythingSetAside(dir.path()));
    EXPECT_NE(dumpStore(dir.path()).find("ZZZ|7|1|"), std::string::npos);
}

TEST(SaveTrouble, DeletingFirstPlayKeepsTheProgress) {
    TempDataDir dir;
    playStoryOneAroundSql(dir, "DELETE FROM prefs WHERE key = 'FIRST_PLAY'");
    EXPECT_NE(dumpStore(dir.path()).find("FIRST_PLAY|0|1|"), std::string::npos);
}

// A story score far out of range (a damaged or hand-edited save) starts
// from 0, with the original kept aside, and is never reported as a wrapped number.
TEST(SaveTrouble, AStoryScoreOutOfRangeStartsFromZeroWithTheOriginalKept) {
    TempDataDir dir;
    ASSERT_EQ(runGame(dir, {"--story", "1", "--autoplay"}).exitCode, 0);
    runSql(dir.path() / STORE,
           R"(UPDATE prefs SET value = '{"listStorySave":[{"idStory":1,"isUnlock":true,"highScore":1e30}]}')"
           " WHERE key = 'DATA_STORY'");

    const GameRun run = runGame(dir, {"--story", "1", "--autoplay"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report["storyHighScoreAtStart"].get<long long>(), 0) << run.output;
    EXPECT_GT(run.report["storyHighScore"].get<long long>(), 0);
    EXPECT_NE(dumpStore(dir.path()).find("DATA_STORY.corrupt|2|{\"listStorySave\":[{\"idStory\":1,"),
              std::string::npos);
}

// A data folder that cannot be written at all still starts the game; the
// file in its place is left as it was.
TEST(SaveTrouble, AFileInPlaceOfTheDataFolderStartsTheGameWithTheNotice) {
    TempDataDir dir;
    const fs::path blocker = dir.path() / "not-a-folder";
    std::ofstream(blocker) << "player notes";
    const GameRun run = runGame(dir, with(freePlay(), {"--data-dir", blocker.string()}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report.value("result", ""), "win") << run.output;
    EXPECT_TRUE(told(run, "the data folder is not a folder")) << run.output;
    std::ifstream kept(blocker);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "player notes");
}

TEST(SaveTrouble, AReadOnlyDataFolderStartsTheGameWithTheNotice) {
    TempDataDir dir;
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const std::string store = disk.path().string();
    ASSERT_EQ(runGame(dir, with(freePlay(), {"--data-dir", store})).exitCode, 0);
    const std::string before = dumpStore(disk.path());
    ASSERT_TRUE(disk.remount(true));

    const GameRun run = runGame(dir, with(freePlay(), {"--data-dir", store}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report.value("result", ""), "win") << run.output;
    EXPECT_TRUE(told(run, "the data folder is read-only")) << run.output;
    ASSERT_TRUE(disk.remount(false));
    EXPECT_FALSE(anythingSetAside(disk.path()));
    EXPECT_EQ(dumpStore(disk.path()), before);
}

} // namespace
