// Two copies of the game on one data folder: the second says so and leaves
// at once, so the first one's saves are never written over.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameRun.h"

namespace {

// Starts the game with no end of its own, until killed.
pid_t startEndlessGame(const TempDataDir& dir) {
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(SINGOFF_BINARY, SINGOFF_BINARY, "--headless", "--data-dir", dir.path().c_str(), nullptr);
        _exit(127);
    }
    return child;
}

// True once some process holds the data folder's lock; the wait is counted
// in tries, with a cap far beyond any start-up, so a slow machine only waits longer.
bool awaitLockHeld(const TempDataDir& dir, pid_t holder) {
    const std::string lock = (dir.path() / "instance.lock").string();
    for (int tries = 0; tries < 12000; ++tries) {
        if (waitpid(holder, nullptr, WNOHANG) == holder)
            return false;
        const int fd = ::open(lock.c_str(), O_RDONLY);
        if (fd >= 0) {
            const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            ::close(fd);
            if (taken)
                return true;
        }
        usleep(10'000);
    }
    return false;
}

TEST(SecondInstance, ASecondCopyOnTheSameDataFolderSaysSoAndExits) {
    const std::string song = builtInSongs().front();
    TempDataDir dir;
    const GameRun first = runGame(dir, {"--play", song, "--difficulty", "easy", "--autoplay"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string before = dumpStore(dir.path());

    const pid_t running = startEndlessGame(dir);
    ASSERT_GT(running, 0);
    const bool held = awaitLockHeld(dir, running);
    const GameRun second = runGame(dir, {"--play", song, "--difficulty", "easy", "--autoplay"});
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    ASSERT_TRUE(held) << "the first copy never took the data folder";

    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_EQ(second.output, "singoff: another copy of the game is already running on the data folder " +
                                 dir.path().string() + "\n");
    EXPECT_TRUE(second.report.is_null()) << "the second copy played nothing";
    EXPECT_EQ(dumpStore(dir.path()), before);

    // Once the first copy is gone the folder is free again.
    const GameRun third = runGame(dir, {"--play", song, "--difficulty", "easy", "--autoplay"});
    EXPECT_EQ(third.exitCode, 0) << third.output;
    EXPECT_EQ(third.report.value("result", ""), "win");
}

} // namespace
