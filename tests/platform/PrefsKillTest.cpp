#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using platform::PreferenceStore;

namespace {

int g_killProblems = 0;
void countProblems(std::string_view, bool isProblem) {
    g_killProblems += isProblem ? 1 : 0;
}

// Runs in the forked child: counts on from the stored value, flushing each step
// and reporting every flushed counter through the pipe, until it is killed.
[[noreturn]] void writeUntilKilled(const std::string& path, int reportFd) {
    auto store = PreferenceStore::open(path);
    if (!store)
        _exit(2);
    int counter = (*store)->getInt("counter");
    for (;;) {
        ++counter;
        (*store)->setInt("counter", counter);
        (*store)->setString("note", "flush number " + std::to_string(counter));
        if (!(*store)->flush())
            _exit(3);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter)
            _exit(4);
    }
}

// The last counter the child reported before it died, or -1 for none.
int lastReported(int readFd) {
    int last = -1;
    int value;
    while (read(readFd, &value, sizeof value) == sizeof value)
        last = value;
    return last;
}

} // namespace

TEST(PrefsKill, AKilledWriterAlwaysLeavesAStoreHoldingEveryFlushedValue) {
    TempFolder dir;
    const std::string path = (dir.path() / "prefs.db").string();
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(500, 8000);
    platform::Log::setSink(&countProblems);
    g_killProblems = 0;
    int highest = -1;
    int killsWithFlushes = 0;

    // Kills that land before the child's first flush test nothing, so the loop
    // goes on until enough have landed while it was writing.
    int kill = 0;
    for (; kill < 2000 && (kill < 200 || killsWithFlushes < 100); ++kill) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(path, fds[1]);
        }
        close(fds[1]);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child failed by itself with exit code " << WEXITSTATUS(status);
        const int reported = lastReported(fds[0]);
        close(fds[0]);
        if (reported >= 0) {
            highest = reported;
            ++killsWithFlushes;
        }

        auto store = PreferenceStore::open(path);
        ASSERT_TRUE(store.ok()) << store.error();
        ASSERT_GE((*store)->getInt("counter", -1), highest) << "after kill " << kill;
        ASSERT_EQ(g_killProblems, 0) << "the store was set aside after kill " << kill;
    }
    platform::Log::setSink(nullptr);
    // Most kills must land while the child is writing, or the loop tested nothing.
    EXPECT_GE(kill, 200);
    EXPECT_GE(killsWithFlushes, 100);
}
