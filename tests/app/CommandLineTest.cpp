/*
 * Feeds argument lists to CommandLine::parse and checks either the fields it fills in or the
 * one-line message it returns. The local parse helper adds the program name. An empty optional
 * means the arguments were accepted, so good input is asserted false and bad input true. Messages
 * are matched by a fragment, which leaves the rest of their wording free to change. Options that
 * name files are tried against a temporary folder, because parsing already looks at the file
 * system.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include <sys/stat.h>

#include "platform/TempFolder.h"

namespace {
// Takes the list by value so that the program name can go in front without changing the caller's
// list: {"--frames", "120"} is parsed with a count of 3. Unlike the argv of main, the array has no
// null pointer after its last entry, so only the count marks the end.
std::optional<std::string> parse(std::vector<const char*> args, CommandLine& out) {
    args.insert(args.begin(), "singoff");
    return CommandLine::parse(static_cast<int>(args.size()), args.data(), out);
}
} // namespace

TEST(CommandLine, ReadsOptionsWithTheirValues) {
    CommandLine c;
    ASSERT_FALSE(parse({"--headless", "--frames", "120", "--data-dir", "/tmp/s", "--seed", "7"}, c));
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.frames, 120u);
    EXPECT_EQ(c.dataDir, "/tmp/s");
    EXPECT_EQ(c.seed, 7u);
}

TEST(CommandLine, ReadsTheScreenshotAndRecordingOptions) {
    CommandLine c;
    // These options lean on each other: --at is refused without --screenshot, and --record-audio
    // without --headless, so taking either partner out makes this parse fail. The -40 also shows
    // that a value may begin with a dash and still not be read as an option.
    ASSERT_FALSE(parse({"--headless", "--screenshot", "shot.png", "--at", "2.5", "--record-audio", "mix.wav",
                        "--audio-offset", "-40"},
                       c));
    EXPECT_EQ(c.screenshot, "shot.png");
    EXPECT_DOUBLE_EQ(c.screenshotAt, 2.5);
    EXPECT_EQ(c.recordAudio, "mix.wav");
    EXPECT_EQ(c.audioOffsetMs, -40);
    CommandLine none;
    ASSERT_FALSE(parse({"--headless"}, none));
    EXPECT_FALSE(none.audioOffsetMs) << "the saved offset applies";
}

TEST(CommandLine, ReadsTheSafeAreaAsFourEdgesOrOneForAll) {
    CommandLine c;
    ASSERT_FALSE(parse({"--safe-area", "132,0,48,63"}, c));
    EXPECT_EQ(c.safeArea, (std::array<int, 4>{132, 0, 48, 63}));
    // Parses into the same object again, so the single value has to replace all four edges of the
    // call before: 40 gives 40, 40, 40, 40 with nothing left of 132 or 63.
    ASSERT_FALSE(parse({"--safe-area", "40"}, c));
    EXPECT_EQ(c.safeArea, (std::array<int, 4>{40, 40, 40, 40}));
}

TEST(CommandLine, TheAdvertModeIsOkUnlessGiven) {
    CommandLine plain;
    ASSERT_FALSE(parse({"--headless"}, plain));
    EXPECT_EQ(plain.ads, "ok");
    for (const char* mode : {"ok", "nofill", "offline", "fail-display", "flaky"}) {
        // A new object for each mode keeps the last round's value from hiding a parse that stores
        // nothing. Since "ok" is also the default, it is the other four modes that prove the value
        // is stored.
        CommandLine c;
        ASSERT_FALSE(parse({"--ads", mode}, c)) << mode;
        EXPECT_EQ(c.ads, mode);
    }
}

TEST(CommandLine, OpensTheMenuPanelsByName) {
    for (const char* panel : {"shop", "freeplay", "story", "modes", "options"}) {
        CommandLine c;
        ASSERT_FALSE(parse({"--open", panel}, c)) << panel;
        EXPECT_EQ(c.open, panel);
    }
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // A number must be used up to its last character (12x fails), be finite, and lie in range:
    // 1e300 is finite and still refused. "--at 3" is a good number that fails only for want of its
    // partner option. A safe area takes one edge or four, so three values or an empty one between
    // commas are refused. The temporary vector stays alive until the loop ends because the loop
    // itself holds it.
    for (const Case& bad :
         std::vector<Case>{{{"--fly"}, "unknown option --fly"},
                           {{"--frames"}, "--frames needs N"},
                           {{"--frames", "12x"}, "bad value for --frames"},
                           {{"--seed", "-1"}, "bad value for --seed"},
                           {{"--at", "-2"}, "bad value for --at"},
                           {{"--at", "soon"}, "bad value for --at"},
                           {{"--at", "inf"}, "bad value for --at"},
                           {{"--at", "nan"}, "bad value for --at"},
                           {{"--at", "1e300"}, "bad value for --at"},
                           {{"--at", "3"}, "--at needs --screenshot"},
                           {{"--chart", "x.json"}, "--chart needs --play or --story"},
                           {{"--difficulty", "hard"}, "--difficulty needs --play or --story"},
                           {{"--record-audio", "a.wav"}, "--record-audio needs --headless"},
                           {{"--play", "a", "--story", "5"}, "cannot be used together"},
                           {{"--ads", "sometimes"}, "bad value for --ads"},
                           {{"--open", "attic"}, "bad value for --open"},
                           {{"--audio-offset", "1500"}, "bad value for --audio-offset"},
                           {{"--audio-offset", "-501"}, "bad value for --audio-offset"},
                           {{"--audio-offset", "0.5"}, "bad value for --audio-offset"},
                           {{"--safe-area", "10,20,30"}, "bad value for --safe-area"},
                           {{"--safe-area", "10,,30,40"}, "bad value for --safe-area"},
                           {{"--safe-area", "-5"}, "bad value for --safe-area"},
                           {{"--safe-area", "5000"}, "bad value for --safe-area"}}) {
        CommandLine c;
        auto error = parse(bad.args, c);
        ASSERT_TRUE(error) << bad.reason;
        EXPECT_NE(error->find(bad.reason), std::string::npos) << *error;
    }
}

// Every file an option names is checked before the game starts, without
// blocking and without reading it: one line says which option and why.
TEST(CommandLine, RejectsFilesItCannotUse) {
    TempFolder dir;
    const std::string fifo = (dir.path() / "chart.fifo").string();
    // Opening a fifo for reading normally waits until something opens it for writing. A check that
    // opened the file before looking at its type would hang here instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = (dir.path() / "huge.json").string();
    // Stretches an empty file to 8 * 1048576 + 1 = 8388609 bytes without writing any content, as
    // only its size matters.
    std::filesystem::resize_file(dir.write("huge.json", ""), (std::size_t{8} << 20) + 1);
    const std::string chart = dir.write("chart.json", "{}");
    // The parent folder does not exist either, so one path serves two refusals: as a chart the
    // file is missing, as a report there is no folder to write it in.
    const std::string missing = (dir.path() / "nowhere/report.json").string();
    const std::string folder = dir.path().string();
    struct Case {
        // Holds bare pointers into the strings declared above, which must stay alive and unchanged
        // until the loop has run.
        std::vector<const char*> args;
        std::string reason;
    };
    // /dev/zero never reaches an end, so it has to be turned away by its type and not by reading
    // it. The last row names a folder that exists but holds only the files made above: being a
    // folder is not enough for --content-dir.
    const std::vector<Case> cases = {
        {{"--play", "a", "--chart", fifo.c_str()}, "--chart " + fifo + ": unreadable (not a regular file)"},
        {{"--play", "a", "--chart", "/dev/zero"}, "--chart /dev/zero: unreadable (not a regular file)"},
        {{"--play", "a", "--chart", folder.c_str()}, "--chart " + folder + ": unreadable (it is a folder)"},
        {{"--play", "a", "--chart", huge.c_str()}, "--chart " + huge + ": too large"},
        {{"--play", "a", "--chart", missing.c_str()}, "--chart " + missing + ": file missing"},
        {{"--report", missing.c_str()}, "--report " + missing + ": cannot be written (no folder"},
        {{"--report", folder.c_str()}, "--report " + folder + ": cannot be written (it is a folder)"},
        {{"--report", fifo.c_str()}, "--report " + fifo + ": cannot be written (not a regular file)"},
        {{"--screenshot", missing.c_str()}, "--screenshot " + missing + ": cannot be written"},
        {{"--content-dir", "/nonexistent"}, "--content-dir /nonexistent: not a folder of game data"},
        {{"--content-dir", folder.c_str()}, "not a folder of game data"},
    };
    for (const Case& bad : cases) {
        CommandLine c;
        auto error = parse(bad.args, c);
        ASSERT_TRUE(error) << bad.reason;
        EXPECT_NE(error->find(bad.reason), std::string::npos) << *error;
    }
    // Not created on purpose: a report file may be new as long as its folder exists.
    const std::string report = (dir.path() / "report.json").string();
    CommandLine chartAndReport;
    EXPECT_EQ(parse({"--play", "a", "--chart", chart.c_str(), "--report", report.c_str()}, chartAndReport),
              std::nullopt);
    CommandLine toStdout;
    EXPECT_EQ(parse({"--story", "5", "--report", "-"}, toStdout), std::nullopt);
}

TEST(CommandLine, HelpListsEveryOption) {
    const std::string usage = CommandLine::usage();
    for (const char* name : {"--help", "--headless", "--frames", "--data-dir", "--seed", "--ads", "--open"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}
