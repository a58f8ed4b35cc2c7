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

TEST(CommandLine, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    for (const Case& bad : std::vector<Case>{{{"--fly"}, "unknown option --fly"},
                                            {{"--frames"}, "--frames needs N"},
                                            {{"--frames", "12x"}, "bad value for --frames"},
                                            {{"--seed", "-1"}, "bad value for --seed"}}) {
        CommandLine c;
        auto error = parse(bad.args, c);
        ASSERT_TRUE(error) << bad.reason;
        EXPECT_NE(error->find(bad.reason), std::string::npos) << *error;
    }
}

TEST(CommandLine, HelpListsEveryOption) {
    const std::string usage = CommandLine::usage();
    for (const char* name : {"--help", "--headless", "--frames", "--data-dir", "--seed"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}
