#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>

#include <poll.h>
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
    if (!store->saveProblem().empty())
        _exit(2);
    int counter = store->getInt("counter");
    for (;;) {
        ++counter;
        store->setInt("counter", counter);
        store->setString("note", "flush number " + std::to_string(counter));
        if (!store->flush())
            _exit(3);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter)
            _exit(4);
    }
}

// Waits for the child's first report; false when none came within the cap.
bool awaitFirstFlush(int readFd, int& counter) {
    // A slow, loaded machine may take long to start the child; a child that
    // never flushes is a failure, not a reason to wait for ever.
    constexpr int CAP_MS = 120'000;
    pollfd ready{readFd, POLLIN, 0};
    return poll(&ready, 1, CAP_MS) == 1 && read(readFd, &counter, sizeof counter) == sizeof counter;
}

// The last counter the child reported before it died, or `last` when nothing followed.
int lastReported(int readFd, int last) {
    int value;
    while (read(readFd, &value, sizeof value) == sizeof value)
        last = value;
    return last;
}

} // namespace

// Every kill lands after the child has flushed at least once, however slow the
// machine: the test counts kills, never seconds.
TEST(PrefsKill, AKilledWriterAlwaysLeavesAStoreHoldingEveryFlushedValue) {
    constexpr int KILLS = 100;
    TempFolder dir;
    const std::string path = (dir.path() / "prefs.db").string();
    std::mt19937 random(12345);
    // After the first flush, somewhere within the next few flushes.
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    platform::Log::setSink(&countProblems);
    g_killProblems = 0;
    int highest = -1;

    for (int kill = 0; kill < KILLS; ++kill) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(path, fds[1]);
        }
        close(fds[1]);
        int first = -1;
        const bool flushed = awaitFirstFlush(fds[0], first);
        if (flushed)
            usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child failed by itself with exit code " << WEXITSTATUS(status);
        ASSERT_TRUE(flushed) << "the child did not flush within two minutes (kill " << kill << ")";
        highest = lastReported(fds[0], first);
        close(fds[0]);

        auto store = PreferenceStore::open(path);
        ASSERT_EQ(store->saveProblem(), "") << "after kill " << kill;
        ASSERT_GE(store->getInt("counter", -1), highest) << "after kill " << kill;
        ASSERT_EQ(g_killProblems, 0) << "the store was set aside after kill " << kill;
    }
    platform::Log::setSink(nullptr);
}
