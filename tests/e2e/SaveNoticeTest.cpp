// The player sees, in the window, that progress cannot be saved and why, and
// plays on with it kept in memory; nothing on disk is written over meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sqlite3.h>

#include "GameRun.h"
#include "HomeGame.h"
#include "app/CommandLine.h"
#include "platform/SmallDisk.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/Loading.h"
#include "ui/PopupNotice.h"

namespace {

namespace fs = std::filesystem;

std::function<void(CommandLine&)> savingIn(const fs::path& folder) {
    return [folder](CommandLine& options) { options.dataDir = folder.string(); };
}

// The message of the notice drawn over whatever scene shows, or "" when none is.
std::string noticeOnScreen() {
    const auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
    const PopupNotice* notice = loader ? loader->generalNotice.get() : nullptr;
    if (notice == nullptr || !notice->isOpen())
        return "";
    // No enclosing group may hide it (the loading overlay's is clear by now).
    float alpha = 1.0f;
    for (const platform::SceneObject* o = &notice->object(); o != nullptr; o = o->parent().get())
        if (const auto* group = o->getComponent<platform::CanvasGroup>())
            alpha *= group->alpha;
    return alpha > 0.5f ? notice->txtMessage->text : "";
}

// A first start in `folder`, so that it holds a save with progress in it.
void saveSomeProgress(const fs::path& folder) {
    HomeGame game(false, savingIn(folder));
    ASSERT_TRUE(game.awaitHome());
    game.engine.prefs().setInt(ObjectTag::COIN, 70);
    game.pool().flushStore();
    ASSERT_EQ(game.engine.prefs().saveProblem(), "");
}

TEST(SaveNotice, AnUnwritableDataFolderIsToldOverTheHomeMenu) {
    TempFolder elsewhere;
    const std::string blocker = elsewhere.write("singoff", "a file where the folder should be");
    HomeGame game(false, savingIn(blocker));
    ASSERT_TRUE(game.awaitHome());
    EXPECT_EQ(noticeOnScreen(), "progress cannot be saved: the data folder is not a folder");

    // Progress goes on in memory.
    game.engine.prefs().setInt(ObjectTag::COIN, 250);
    game.pool().flushStore();
    EXPECT_EQ(game.engine.prefs().getInt(ObjectTag::COIN), 250);
    EXPECT_TRUE(game.engine.prefs().dirty()) << "kept for the next flush";
}

// The disk fills up during play: the coins just earned are told unsaved,
// the file keeps what it had, and the next flush after room is made saves them.
TEST(SaveNotice, AFullDiskIsToldAndTheCoinsAreSavedOnceThereIsRoom) {
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    saveSomeProgress(disk.path());
    const std::string before = dumpStore(disk.path());
    ASSERT_NE(before.find("COIN|0|70|"), std::string::npos) << before;

    HomeGame game(false, savingIn(disk.path()));
    ASSERT_TRUE(game.awaitHome());
    EXPECT_EQ(noticeOnScreen(), "");
    disk.fill();
    game.engine.prefs().setInt(ObjectTag::COIN, 320);
    game.pool().flushStore();
    game.runUntil([] { return false; }, 0.1f);
    EXPECT_EQ(noticeOnScreen(), "progress cannot be saved: disk full");
    EXPECT_EQ(game.engine.prefs().getInt(ObjectTag::COIN), 320);
    EXPECT_EQ(dumpStore(disk.path()), before);

    disk.free();
    game.pool().flushStore();
    EXPECT_EQ(game.engine.prefs().saveProblem(), "");
    EXPECT_NE(dumpStore(disk.path()).find("COIN|0|320|"), std::string::npos);
}

// Another program holds the file locked: the game says so, plays on with
// the saved values, and saves its own changes (and only those) once the lock is gone.
TEST(SaveNotice, ALockedStoreIsToldAndSavedOnceTheLockIsGone) {
    TempFolder folder;
    saveSomeProgress(folder.path());
    const std::string before = dumpStore(folder.path());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "progress.sqlite").c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    HomeGame game(false, savingIn(folder.path()));
    ASSERT_TRUE(game.awaitHome());
    EXPECT_EQ(noticeOnScreen(), "progress cannot be saved: the save is locked by another program");
    EXPECT_EQ(game.engine.prefs().getInt(ObjectTag::COIN), 70) << "the saved progress is played on";
    game.engine.prefs().setInt(ObjectTag::COIN, 5);
    game.pool().flushStore();
    EXPECT_TRUE(game.engine.prefs().dirty()) << "kept for the next flush";

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    game.pool().flushStore();
    EXPECT_EQ(game.engine.prefs().saveProblem(), "");
    std::string expected = before;
    expected.replace(expected.find("COIN|0|70|"), 10, "COIN|0|5|");
    EXPECT_EQ(dumpStore(folder.path()), expected);
}

} // namespace
