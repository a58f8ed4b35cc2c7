#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/StoreFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

using platform::PreferenceStore;

namespace {

std::vector<std::string> g_problems;
void collectProblems(std::string_view text, bool isProblem) {
    if (isProblem)
        g_problems.emplace_back(text);
}

std::unique_ptr<PreferenceStore> openStore(const std::string& path) {
    auto store = PreferenceStore::open(path);
    EXPECT_TRUE(store.ok()) << store.error();
    return store.ok() ? std::move(*store) : nullptr;
}

} // namespace

TEST(PrefsStore, ValuesSurviveReopeningWithTheirKinds) {
    TempFolder dir;
    const std::string path = (dir.path() / "nested/prefs.db").string();
    {
        auto store = openStore(path);
        store->setInt("coin", 1250);
        store->setInt("negative", -7);
        store->setBool("music", true);
        store->setString("name", std::string("Ba\0b", 4));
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
        first->setInt("level", 3);
        auto second = openStore(path);
        EXPECT_EQ(second->getInt("level"), 2);
    }
    EXPECT_EQ(openStore(path)->getInt("level"), 3);
}

TEST(PrefsStore, GarbageFileIsSetAsideAndAnEmptyStoreOpens) {
    TempFolder dir;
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
    ASSERT_EQ(g_problems.size(), 1u);
    EXPECT_NE(g_problems[0].find(path), std::string::npos) << g_problems[0];

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(aside[0]), garbage.size());

    store->setInt("coin", 5);
    ASSERT_TRUE(store->flush().ok());
    store.reset();
    EXPECT_EQ(openStore(path)->getInt("coin"), 5);
}

TEST(PrefsStore, FailsOnlyWhenNoStoreCanBeCreated) {
    TempFolder dir;
    const std::string blocker = dir.write("file", "not a folder");
    auto store = PreferenceStore::open(blocker + "/prefs.db");
    ASSERT_FALSE(store.ok());
    EXPECT_NE(store.error().find(blocker), std::string::npos) << store.error();
}

TEST(PrefsStore, DefaultFolderFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const std::string restoreXdg = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(platform::defaultStoreFolder(), "/tmp/xdg/singoff");
    setenv("XDG_DATA_HOME", "", 1);
    const char* home = std::getenv("HOME");
    EXPECT_EQ(platform::defaultStoreFolder(), std::string(home ? home : ".") + "/.local/share/singoff");
    if (savedXdg)
        setenv("XDG_DATA_HOME", restoreXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
