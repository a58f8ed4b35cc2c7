// Every failure of the command line ends the binary with status 2 and one
// line saying why, at once: nothing hangs, nothing is played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "GameRun.h"
#include "platform/SmallDisk.h"

namespace {

TEST(CommandLineFailure, EveryFailureExitsWithTwoAndOneLine) {
    TempDataDir dir;
    const std::string song = builtInSongs().front();
    const std::string fifo = (dir.path() / "chart.fifo").string();
    // Opening a FIFO to read blocks until someone opens it to write, and nobody does here. The
    // game has to refuse it by its file type, or the run would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Never created, so the path is well formed but leads to no file.
    const std::string missing = (dir.path() / "missing.json").string();
    struct Case {
        std::vector<std::string> args;
        // Without the "singoff: " in front and the line break at the end, which the check adds.
        std::string line;
    };
    // The values of `--at` cover one that is not finite and one that is finite but far too large.
    const std::vector<Case> cases = {
        {{"--play", "no-such-song"}, "no song named \"no-such-song\" in the song table"},
        {{"--play", song, "--chart", "/tmp"}, "--chart /tmp: unreadable (it is a folder)"},
        {{"--play", song, "--chart", "/dev/zero"}, "--chart /dev/zero: unreadable (not a regular file)"},
        {{"--play", song, "--chart", fifo}, "--chart " + fifo + ": unreadable (not a regular file)"},
        {{"--play", song, "--chart", missing}, "--chart " + missing + ": file missing"},
        {{"--chart", missing}, "--chart needs --play or --story"},
        {{"--screenshot", (dir.path() / "shot.png").string(), "--at", "inf"}, "bad value for --at: \"inf\""},
        {{"--screenshot", (dir.path() / "shot.png").string(), "--at", "1e300"},
         "bad value for --at: \"1e300\""},
        {{"--play", song, "--report", "/nonexistent/report.json"},
         "--report /nonexistent/report.json: cannot be written (no folder /nonexistent)"},
        {{"--content-dir", "/nonexistent"},
         "--content-dir /nonexistent: not a folder of game data (no tables/ in it)"},
    };
    for (const Case& bad : cases) {
        const GameRun run = runGame(dir, bad.args);
        EXPECT_EQ(run.exitCode, 2) << bad.line << "\n" << run.output;
        // The whole output is compared, so a second line or a stray log message fails the case
        // too.
        EXPECT_EQ(run.output, "singoff: " + bad.line + "\n");
        // There may be no report at all; if there is one, it must say "error".
        EXPECT_TRUE(run.report.is_null() || run.report.value("result", "") == "error") << run.report.dump();
    }
}

} // namespace

// The report's folder passed the start-up check, but the disk is full by the
// time the run ends: the run must not look like a success.
TEST(CommandLineFailure, AReportThatCannotBeWrittenAtTheEndExitsNonZero) {
    // A disk of its own for the report only; the save goes to a separate folder, so the full disk
    // cannot disturb the song itself.
    SmallDisk disk;
    // Mounting may not be possible on every machine, so the test is then skipped with the reason.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    // Filled before the run starts: the folder exists and passes the check at start-up, and only
    // the write at the end fails.
    disk.fill();
    TempDataDir dir;
    const std::string report = (disk.path() / "report.json").string();
    const GameRun run = runGame(
        dir, {"--play", builtInSongs().front(), "--difficulty", "easy", "--autoplay", "--report", report});
    // Status 1, not the 2 of a refused command line, because the song was played before the
    // failure.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("singoff: cannot write the report to " + report + "\n"), std::string::npos)
        << run.output;
}
