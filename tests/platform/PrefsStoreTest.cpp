/*
 * Exercises the preference store against real SQLite files: what survives a reopening, and what
 * happens when the file is garbage, locked, on a full disk or in a read-only folder. The common
 * pattern is to fill a store in an inner block, whose end flushes and closes it, then to disturb
 * the file or its folder and open it again. Two rules run through the failure cases: a failed save
 * keeps its changes in memory for a later flush, and a file that merely cannot be used now is
 * never set aside. Helper connections look at or lock the same file from outside the store.
 */
#include "platform/SmallDisk.h"
#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/StoreFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

using platform::PreferenceStore;

namespace {

// The log sink receives no context of its own, so it collects into a global. A test has to clear
// this before it installs the sink.
std::vector<std::string> g_problems;
void collectProblems(std::string_view text, bool isProblem) {
    if (isProblem)
        g_problems.emplace_back(text);
}

// For opens that must succeed. Tests that expect a save problem call PreferenceStore::open
// directly, as this helper would fail them.
std::unique_ptr<PreferenceStore> openStore(const std::string& path) {
    auto store = PreferenceStore::open(path);
    EXPECT_EQ(store->saveProblem(), "");
    return store;
}

// Every row of the prefs table, as text, read by a connection of its own.
std::string rows(const std::string& path) {
    sqlite3* db = nullptr;
    std::string text;
    // Read-only, so that looking can neither create the file nor change it. If the open or the
    // query fails, the problem shows up as missing text in the comparison.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // quote() writes text, numbers and blobs as distinct SQL literals, and the fixed order by
        // key makes two dumps comparable as plain strings.
        sqlite3_exec(
            db, "SELECT key, kind, quote(value) FROM prefs ORDER BY key",
            [](void* out, int columns, char** values, char**) {
                for (int i = 0; i < columns; ++i)
                    *static_cast<std::string*>(out) += std::string(values[i] ? values[i] : "NULL") + "|";
                *static_cast<std::string*>(out) += "\n";
                // Any other value would make SQLite stop after this row.
                return 0;
            },
            &text, nullptr);
    }
    // SQLite wants the handle closed even when opening it failed, and closing a null one does
    // nothing.
    sqlite3_close(db);
    return text;
}

// Runs sql on a connection of its own, which stays open (and keeps its locks) until closed.
sqlite3* connection(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message was allocated by SQLite and must go back to it. When there was no error this is
    // null, which is allowed.
    sqlite3_free(error);
    return db;
}

bool anythingSetAside(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST(PrefsStore, ValuesSurviveReopeningWithTheirKinds) {
    TempFolder dir;
    // The test does not create "nested" itself, so opening the store has to.
    const std::string path = (dir.path() / "nested/prefs.db").string();
    {
        auto store = openStore(path);
        store->setInt("coin", 1250);
        store->setInt("negative", -7);
        store->setBool("music", true);
        // The length is given because the text holds a zero byte. Without it the string would end
        // after "Ba" and the test would not show that all four bytes are stored.
        store->setString("name", std::string("Ba\0b", 4));
        // Flushed first and deleted afterwards, so the deletion has to remove a row already in the
        // file, not just drop a waiting change.
        store->setString("gone", "x");
        ASSERT_TRUE(store->flush().ok());
        store->deleteKey("gone");
        store->setInt("coin", 1300); // the destructor flushes this and the deletion
    }
    auto store = openStore(path);
    EXPECT_EQ(store->getInt("coin"), 1300);
    EXPECT_EQ(store->getInt("negative"), -7);
    EXPECT_TRUE(store->getBool("music"));
    EXPECT_EQ(store->getString("name"), std::string("Ba\0b", 4));
    EXPECT_FALSE(store->hasKey("gone"));
    // A bool is not an int and an int is not a string: the default is returned.
    EXPECT_EQ(store->getInt("music", 42), 42);
    EXPECT_EQ(store->getString("coin", "none"), "none");
    EXPECT_FALSE(store->getBool("coin"));
}

TEST(PrefsStore, ChangesAreVisibleBeforeFlushAndDefaultsApplyToMissingKeys) {
    auto store = PreferenceStore::inMemory();
    EXPECT_FALSE(store->hasKey("volume"));
    EXPECT_EQ(store->getInt("volume", 8), 8);
    EXPECT_TRUE(store->getBool("vibrate", true));
    EXPECT_EQ(store->getString("lang", "en"), "en");
    store->setInt("volume", 3);
    EXPECT_TRUE(store->hasKey("volume"));
    EXPECT_EQ(store->getInt("volume", 8), 3);
    store->deleteKey("volume");
    EXPECT_EQ(store->getInt("volume", 8), 8);
    EXPECT_TRUE(store->flush().ok());
}

TEST(PrefsStore, ASecondConnectionSeesOnlyFlushedValues) {
    TempFolder dir;
    const std::string path = (dir.path() / "prefs.db").string();
    {
        auto first = openStore(path);
        first->setInt("level", 2);
        ASSERT_TRUE(first->flush().ok());
        // Left unflushed on purpose: the second store must still read 2. At the end of the block
        // the second store goes first, then the destructor of the first one writes the 3.
        first->setInt("level", 3);
        auto second = openStore(path);
        EXPECT_EQ(second->getInt("level"), 2);
    }
    EXPECT_EQ(openStore(path)->getInt("level"), 3);
}

TEST(PrefsStore, GarbageFileIsSetAsideAndAnEmptyStoreOpens) {
    TempFolder dir;
    // Long enough to be a real file, but without the header that SQLite looks for at its start.
    const std::string garbage(5000, '\x5a');
    const std::string path = dir.write("prefs.db", garbage);
    // A stale shared-memory index must not leak into the fresh store.
    dir.write("prefs.db-shm", "junk");
    g_problems.clear();
    platform::Log::setSink(&collectProblems);
    auto store = openStore(path);
    platform::Log::setSink(nullptr);

    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->hasKey("coin"));
    // Losing sight of a file must be reported exactly once, and the message must name the path so
    // that it can be found.
    ASSERT_EQ(g_problems.size(), 1u);
    EXPECT_NE(g_problems[0].find(path), std::string::npos) << g_problems[0];

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    // The old bytes are moved, not dropped: the file set aside has the full 5000.
    EXPECT_EQ(std::filesystem::file_size(aside[0]), garbage.size());

    store->setInt("coin", 5);
    ASSERT_TRUE(store->flush().ok());
    store.reset();
    EXPECT_EQ(openStore(path)->getInt("coin"), 5);
}

TEST(PrefsStore, AFolderThatCannotHoldAStoreKeepsValuesInMemoryAndSaysWhy) {
    TempFolder dir;
    const std::string blocker = dir.write("file", "not a folder");
    // The parent of the store's path is a plain file, so no database can ever be created there.
    auto store = PreferenceStore::open(blocker + "/prefs.db");
    EXPECT_EQ(store->saveProblem(), "the data folder is not a folder");
    store->setInt("coin", 7);
    EXPECT_EQ(store->getInt("coin"), 7);
    EXPECT_FALSE(store->flush().ok());
    EXPECT_TRUE(store->dirty()) << "a failed flush must keep the changes for the next one";
    // The 12 characters of "not a folder", so the blocking file kept its size.
    EXPECT_EQ(std::filesystem::file_size(blocker), 12u);
}

// Rows written by a newer version (another kind, an int past 32 bits, a key
// that is not text) are neither read nor lost: the other values load and the
// rows are still there, unchanged, after this version has saved.
TEST(PrefsStore, RowsOfUnknownKindsAreKeptAndIgnored) {
    TempFolder dir;
    const std::string path = (dir.path() / "prefs.db").string();
    {
        auto store = openStore(path);
        store->setInt("coin", 40);
        store->setString("DATA_STORY", "{}");
    }
    // Three rows this store cannot represent: kind 7, the int 1099511627776, which is 2 to the
    // power of 40, and a blob as key. The connection is closed at once so that it holds no lock.
    sqlite3_close(connection(path, "INSERT INTO prefs VALUES ('ZZZ', 7, 1);"
                                   "INSERT INTO prefs VALUES ('wide', 0, 1099511627776);"
                                   "INSERT INTO prefs VALUES (x'00ff', 0, 3);"));
    const std::string before = rows(path);
    {
        auto store = openStore(path);
        EXPECT_EQ(store->getInt("coin"), 40);
        EXPECT_EQ(store->getString("DATA_STORY"), "{}");
        EXPECT_FALSE(store->hasKey("ZZZ"));
        EXPECT_FALSE(store->hasKey("wide"));
        store->setInt("coin", 41);
        ASSERT_TRUE(store->flush().ok());
    }
    EXPECT_FALSE(anythingSetAside(dir.path()));
    std::string expected = before;
    // "coin|0|40|" is 10 characters long. Everything else in the dump must match to the letter, so
    // a save that rewrote the whole table from memory would fail here.
    expected.replace(expected.find("coin|0|40|"), 10, "coin|0|41|");
    EXPECT_EQ(rows(path), expected);
}

// Another program holding the file: its values stay as they are, nothing is
// set aside, and saving works again once the lock is gone.
TEST(PrefsStore, AWriteLockHeldElsewhereDelaysSavingWithoutLosingAnything) {
    TempFolder dir;
    const std::string path = (dir.path() / "prefs.db").string();
    {
        auto store = openStore(path);
        store->setInt("coin", 300);
    }
    // The transaction stays open, so the write lock is held until the COMMIT below. SQLite lets
    // others read during it only when the file uses a write-ahead log, and the read of 300 depends
    // on that.
    sqlite3* holder =
        connection(path, "BEGIN EXCLUSIVE; INSERT OR REPLACE INTO prefs VALUES ('other', 0, 1);");
    auto store = PreferenceStore::open(path);
    EXPECT_EQ(store->getInt("coin"), 300) << "a write lock does not stop reading";
    store->setInt("coin", 500);
    EXPECT_FALSE(store->flush().ok());
    EXPECT_EQ(store->saveProblem(), "the save is locked by another program");
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    // Nothing is set again: the 500 refused earlier must still be waiting.
    ASSERT_TRUE(store->flush().ok());
    EXPECT_EQ(store->saveProblem(), "");
    store.reset();
    EXPECT_FALSE(anythingSetAside(dir.path()));
    auto reopened = openStore(path);
    EXPECT_EQ(reopened->getInt("coin"), 500);
    // The holder's row was committed after this store had read the file, so saving must write its
    // own changes and leave other rows alone.
    EXPECT_EQ(reopened->getInt("other"), 1);
}

// A lock that stops even reading: the game runs on defaults, which must
// never reach the file, even once the lock is gone.
TEST(PrefsStore, AStoreThatCouldNotBeReadIsNeverWrittenOver) {
    TempFolder dir;
    const std::string path = (dir.path() / "prefs.db").string();
    {
        auto store = openStore(path);
        store->setInt("coin", 300);
    }
    const std::string before = rows(path);
    // With this locking mode SQLite keeps the lock after COMMIT, until the connection closes. That
    // shuts out readers too, unlike the open transaction in the test before.
    sqlite3* holder = connection(path, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                                       "INSERT OR REPLACE INTO prefs VALUES ('other', 0, 1); COMMIT;");
    auto store = PreferenceStore::open(path);
    EXPECT_FALSE(store->hasKey("coin"));
    EXPECT_EQ(store->saveProblem(), "the save is locked by another program");
    store->setInt("coin", 0);
    // The lock is gone from here on, so the flush below can fail only because the store never read
    // the file. Had it saved, the 0 would have replaced the 300.
    sqlite3_close(holder);
    EXPECT_FALSE(store->flush().ok());
    store.reset();
    EXPECT_FALSE(anythingSetAside(dir.path()));
    EXPECT_EQ(openStore(path)->getInt("coin"), 300);
}

TEST(PrefsStore, AFullDiskKeepsTheFileAndSavesOnceThereIsRoomAgain) {
    SmallDisk disk;
    // Without a small disk of its own the test cannot run, and it is skipped with the reason
    // rather than failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const std::string path = (disk.path() / "prefs.db").string();
    {
        auto store = openStore(path);
        store->setInt("coin", 300);
        store->setString("DATA_STORY", std::string(2000, 's'));
    }
    const std::string before = rows(path);
    disk.fill();

    auto store = PreferenceStore::open(path);
    EXPECT_EQ(store->getInt("coin"), 300) << "the values are read from a full disk";
    store->setInt("coin", 900);
    // Ten times the stored text, so that the save needs more room than the full disk has.
    store->setString("DATA_STORY", std::string(20000, 't'));
    EXPECT_FALSE(store->flush().ok());
    EXPECT_EQ(store->saveProblem(), "disk full");
    EXPECT_FALSE(anythingSetAside(disk.path()));
    // The small change to coin must not slip in without the large one: the table is compared as a
    // whole with its state before the disk was filled.
    EXPECT_EQ(rows(path), before);

    disk.free();
    ASSERT_TRUE(store->flush().ok());
    EXPECT_EQ(store->saveProblem(), "");
    store.reset();
    auto reopened = openStore(path);
    EXPECT_EQ(reopened->getInt("coin"), 900);
    EXPECT_EQ(reopened->getString("DATA_STORY").size(), 20000u);
}

TEST(PrefsStore, AReadOnlyFolderIsReadAndNotSetAside) {
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const std::string path = (disk.path() / "prefs.db").string();
    {
        auto store = openStore(path);
        store->setInt("coin", 300);
    }
    // The store above is closed by now, which matters because Linux refuses a read-only remount
    // while a file is open for writing.
    ASSERT_TRUE(disk.remount(true));
    auto store = PreferenceStore::open(path);
    EXPECT_EQ(store->getInt("coin"), 300);
    EXPECT_EQ(store->saveProblem(), "the data folder is read-only");
    store->setInt("coin", 5);
    EXPECT_FALSE(store->flush().ok());
    EXPECT_FALSE(anythingSetAside(disk.path()));
    ASSERT_TRUE(disk.remount(false));
    // The same store, opened while the folder was read-only, must be able to save once it is
    // writable again.
    ASSERT_TRUE(store->flush().ok());
}

TEST(PrefsStore, DefaultFolderFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied, because the text behind getenv may change with the next setenv. Afterwards savedXdg
    // is only tested for null.
    const std::string restoreXdg = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(platform::defaultStoreFolder(), "/tmp/xdg/singoff");
    setenv("XDG_DATA_HOME", "", 1);
    // An empty variable counts as unset, so the folder falls back to HOME, or to "." when that is
    // missing as well.
    const char* home = std::getenv("HOME");
    EXPECT_EQ(platform::defaultStoreFolder(), std::string(home ? home : ".") + "/.local/share/singoff");
    // Put back as it was, unset included, since the environment is shared with every test that
    // follows in this process.
    if (savedXdg)
        setenv("XDG_DATA_HOME", restoreXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
