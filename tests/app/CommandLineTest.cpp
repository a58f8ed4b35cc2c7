#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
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
    ASSERT_FALSE(parse({"--screenshot", "shot.png", "--at", "2.5", "--record-audio", "mix.wav", "--audio-offset", "-40"}, c));
    EXPECT_EQ(c.screenshot, "shot.png");
    EXPECT_DOUBLE_EQ(c.screenshotAt, 2.5);
    EXPECT_EQ(c.recordAudio, "mix.wav");
    EXPECT_EQ(c.audioOffsetMs, -40);
    CommandLine none;
    ASSERT_FALSE(parse({"--headless"}, none));
    EXPECT_FALSE(none.audioOffsetMs) << "the saved offset applies";
}

TEST(CommandLine, TheAdvertModeIsOkUnlessGiven) {
    CommandLine plain;
    ASSERT_FALSE(parse({"--headless"}, plain));
    EXPECT_EQ(plain.ads, "ok");
    for (const char* mode : {"ok", "nofill", "offline", "fail-display", "flaky"}) {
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
    for (const Case& bad : std::vector<Case>{{{"--fly"}, "unknown option --fly"},
                                            {{"--frames"}, "--frames needs N"},
                                            {{"--frames", "12x"}, "bad value for --frames"},
                                            {{"--seed", "-1"}, "bad value for --seed"},
                                            {{"--at", "-2"}, "bad value for --at"},
                                            {{"--at", "soon"}, "bad value for --at"},
                                            {{"--ads", "sometimes"}, "bad value for --ads"},
                                            {{"--open", "attic"}, "bad value for --open"},
                                            {{"--audio-offset", "1500"}, "bad value for --audio-offset"},
                                            {{"--audio-offset", "-501"}, "bad value for --audio-offset"},
                                            {{"--audio-offset", "0.5"}, "bad value for --audio-offset"}}) {
        CommandLine c;
        auto error = parse(bad.args, c);
        ASSERT_TRUE(error) << bad.reason;
        EXPECT_NE(error->find(bad.reason), std::string::npos) << *error;
    }
}

TEST(CommandLine, HelpListsEveryOption) {
    const std::string usage = CommandLine::usage();
    for (const char* name : {"--help", "--headless", "--frames", "--data-dir", "--seed", "--ads", "--open"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}
