/*
 * Feeds marked-up strings to parseRichText and checks what comes back. One test flattens the
 * result to bare code points to compare the text shown; the other reads the styles character by
 * character.
 */
#include "platform/render/RichText.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

std::u32string codes(const std::vector<StyledChar>& chars) {
    std::u32string s;
    for (const StyledChar& c : chars)
        s += c.code;
    return s;
}

TEST(RenderRichTextTest, TagsAreRemovedAndUnknownTagsShownAsWritten) {
    struct Case {
        const char* markup;
        std::u32string shown;
    };
    // A colour that cannot be read leaves its opening tag as text, while the closing tag still
    // disappears. A byte that is not UTF-8 becomes U+FFFD.
    const Case cases[] = {
        {"plain", U"plain"},
        {"<b>Sick</b>!", U"Sick!"},
        {"<color=#ff0000>red</color> <size=50>big</size>", U"red big"},
        {"<i>x</i>", U"<i>x</i>"},
        {"<color=red>x</color>", U"<color=red>x"},
        {"1 < 2 > 0", U"1 < 2 > 0"},
        {"unclosed <b", U"unclosed <b"},
        {"caf\xc3\xa9 \xe2\x99\xaa", U"caf\u00e9 \u266a"},
        {"bad \xff byte", U"bad \ufffd byte"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(parseRichText(c.markup)), c.shown) << c.markup;
}

TEST(RenderRichTextTest, StylesNestAndCloseInOrder) {
    // The visible characters a to e land at indices 0 to 4, so each index below stands for one
    // nesting depth.
    const auto chars = parseRichText("a<color=#00ff00>b<b>c<size=20>d</size></b></color>e");
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_FALSE(chars[0].hasColor);
    EXPECT_TRUE(chars[1].hasColor);
    EXPECT_FLOAT_EQ(chars[1].g, 1.0f);
    EXPECT_FLOAT_EQ(chars[1].r, 0.0f);
    EXPECT_TRUE(chars[2].bold);
    EXPECT_FLOAT_EQ(chars[3].size, 20.0f);
    EXPECT_TRUE(chars[3].bold && chars[3].hasColor);
    EXPECT_FALSE(chars[4].bold || chars[4].hasColor || chars[4].size > 0);
}

} // namespace
} // namespace platform
