/*
 * Checks that a data folder has one holder at a time, that the lock ends with its holder, and that
 * a path where no lock file can be made still gives a successful result, though one that is not
 * held.
 */
#include "platform/prefs/FolderLock.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

using platform::FolderLock;

TEST(FolderLock, OnlyOneHolderAtATimeAndTheOtherIsToldWhichFolder) {
    TempFolder dir;
    const std::string folder = dir.path().string();
    {
        auto first = FolderLock::acquire(folder);
        ASSERT_TRUE(first.ok()) << first.error();
        EXPECT_TRUE(first->held());
        auto second = FolderLock::acquire(folder);
        ASSERT_FALSE(second.ok());
        EXPECT_EQ(second.error(), "another copy of the game is already running on the data folder " + folder);
    }
    // The inner block has ended and destroyed `first`, so the same folder can be taken again.
    auto again = FolderLock::acquire(folder);
    ASSERT_TRUE(again.ok()) << "released with its holder";
    EXPECT_TRUE(again->held());
}

// No copy can save where no lock file can be made, so there is nothing to guard.
TEST(FolderLock, AFolderThatCannotHoldTheLockFileLetsTheGameStart) {
    TempFolder dir;
    // A plain file stands where the folder should be, so nothing can be created inside it.
    const std::string blocker = dir.write("singoff", "a file");
    auto lock = FolderLock::acquire(blocker);
    ASSERT_TRUE(lock.ok()) << lock.error();
    EXPECT_FALSE(lock->held());
}
