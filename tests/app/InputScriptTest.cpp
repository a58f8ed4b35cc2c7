/*
 * Checks how the text of an input script becomes lane presses grouped by song and a separate list
 * of keys. Good text is parsed and both are inspected; bad text must come back as an error that
 * names the file, the line and the reason. Reading from a path reports its failure in the same
 * way.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InputScript, ReadsLanesPerSongAndKeysSinceStartUp) {
    // Escape at 500 may follow a lane entry at 1230 because lanes and keys are each kept in order
    // on their own. The two keys at 500 show that equal times are allowed.
    const auto script = InputScript::parse(R"(# a tap in the first song, a key, then song 3
  1200.5 0 down   # half a millisecond matters
1230 0 up
500 key Escape down
500 key Return up
600 key pad:dpleft down
song 3
-40 3 down
)",
                                           "play.txt");
    ASSERT_TRUE(script) << script.error();
    // Entries above any song line belong to song 1. Song 2 is skipped and gets no entry, which
    // leaves 1 and 3.
    ASSERT_EQ(script->songs.size(), 2u);
    const auto& first = script->songs.at(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_DOUBLE_EQ(first[0].songMs, 1200.5);
    EXPECT_EQ(first[0].lane, 0);
    EXPECT_TRUE(first[0].down);
    EXPECT_FALSE(first[1].down);
    // A lead-in press before the music's zero is a negative song time.
    EXPECT_DOUBLE_EQ(script->songs.at(3).at(0).songMs, -40.0);
    EXPECT_EQ(script->songs.at(3).at(0).lane, 3);
    ASSERT_EQ(script->keys.size(), 3u);
    EXPECT_EQ(script->keys[0].key, platform::Key::Escape);
    // The script's Return is another name for Enter.
    EXPECT_EQ(script->keys[1].key, platform::Key::Enter);
    EXPECT_FALSE(script->keys[1].down);
    EXPECT_EQ(script->keys[2].key, platform::Key::PadLeft) << "a controller button";
}

struct BadLine {
    const char* text;
    // The message names the file and this line, and says this.
    const char* where;
    const char* why;
};

class InputScriptBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBadLine, IsRefusedNamingFileAndLine) {
    const auto script = InputScript::parse(GetParam().text, "bad.txt");
    ASSERT_FALSE(script);
    EXPECT_NE(script.error().find(GetParam().where), std::string::npos) << script.error();
    EXPECT_NE(script.error().find(GetParam().why), std::string::npos) << script.error();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadLine,
    ::testing::Values(BadLine{"100 0 down\n100 4 down\n", "bad.txt:2:", "lane outside 0-3"},
                      BadLine{"100 -1 up\n", "bad.txt:1:", "lane outside 0-3"},
                      BadLine{"# fine\n200 1 down\n150 1 up\n", "bad.txt:3:", "out of order"},
                      BadLine{"900 key D down\n800 key D up\n", "bad.txt:2:", "out of order"},
                      BadLine{"song 2\nsong 1\n", "bad.txt:2:", "out of order"},
                      BadLine{"12ms 0 down\n", "bad.txt:1:", "milliseconds"},
                      BadLine{"100 0 sideways\n", "bad.txt:1:", "expected"},
                      BadLine{"100 0\n", "bad.txt:1:", "expected"},
                      BadLine{"100 key Banana down\n", "bad.txt:1:", "Banana"},
                      BadLine{"100 key F5 down\n", "bad.txt:1:", "not a key the game binds"},
                      BadLine{"-5 key D down\n", "bad.txt:1:", "negative"},
                      BadLine{"song zero\n", "bad.txt:1:", "song <n>"}));

TEST(InputScript, AMissingFileIsNamed) {
    const auto script = InputScript::read("/nonexistent/presses.txt");
    ASSERT_FALSE(script);
    EXPECT_NE(script.error().find("/nonexistent/presses.txt"), std::string::npos) << script.error();
}

} // namespace
