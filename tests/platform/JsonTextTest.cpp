/*
 * Checks that text becomes a JSON document or an error that says why, under limits on size and
 * nesting. The depth count is tested by itself first, then through parseJson, where it has to turn
 * deep text away before a recursive parser can meet it.
 */
#include "platform/json/JsonText.h"

#include <gtest/gtest.h>

using platform::JsonLimits;
using platform::parseJson;

TEST(JsonText, ParsesDocuments) {
    const auto json = parseJson(R"({"a": [1, 2.5, "x"], "b": {"c": true}})");
    ASSERT_TRUE(json.ok()) << json.error();
    EXPECT_EQ((*json)["a"][1].get<double>(), 2.5);
    EXPECT_TRUE((*json)["b"]["c"].get<bool>());
}

TEST(JsonText, NestingDepthIgnoresBracketsInStrings) {
    struct Case {
        const char* text;
        int depth;
    };
    // Closing brackets must not take the count below zero: "]]]][" still reaches depth 1. The
    // limit of 100 passed below is above every depth listed here.
    const Case cases[] = {
        {"1", 0},     {"[]", 1}, {R"({"a":[1]})", 2}, {R"(["[[[[", "\"[[["])", 1}, {R"([[],[[]],[]])", 3},
        {"]]]][", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::jsonNestingDepth(c.text, 100), c.depth) << c.text;
}

TEST(JsonText, RejectsWithAReason) {
    struct Case {
        std::string text;
        JsonLimits limits;
        std::string reason;
    };
    // The limits are size first, then depth: {100, 2} refuses three nested arrays for their depth,
    // and {5, 64} refuses the nine characters of "[1, 2, 3]" for their size.
    const Case cases[] = {
        {"", {}, "not JSON"},
        {"{\"a\": }", {}, "not JSON"},
        {"{\"a\": 1} trailing", {}, "not JSON"},
        {"[1e400]", {}, "not JSON"},
        {"\"\xff\"", {}, "not JSON"},
        {"// comment\n{}", {}, "not JSON"},
        {std::string(65, '[') + std::string(65, ']'), {}, "nested too deeply"},
        {std::string(3, '[') + std::string(3, ']'), {100, 2}, "nested too deeply"},
        {"[1, 2, 3]", {5, 64}, "too large"},
    };
    for (const Case& c : cases) {
        const auto json = parseJson(c.text, c.limits);
        ASSERT_FALSE(json.ok()) << c.text;
        EXPECT_NE(json.error().find(c.reason), std::string::npos) << c.text << " -> " << json.error();
        EXPECT_EQ(json.error().find("[json.exception"), std::string::npos) << json.error();
    }
    // Together with the refused row of 65 brackets, this pins the default depth limit at exactly
    // 64.
    EXPECT_TRUE(parseJson(std::string(64, '[') + std::string(64, ']')).ok());
}

TEST(JsonText, HugeNestingIsRejectedWithoutRecursing) {
    // Deep enough to overflow the stack of any recursive step.
    const std::string text = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    // The size limit of 4 MiB lies above the 2,000,000 characters, so only the depth can be the
    // reason.
    const auto json = parseJson(text, {std::size_t{4} << 20, 64});
    ASSERT_FALSE(json.ok());
    EXPECT_NE(json.error().find("nested too deeply"), std::string::npos);
}

TEST(JsonText, ParserMessageHasLineAndColumn) {
    const auto json = parseJson("{\n  \"a\": 1,,\n}");
    ASSERT_FALSE(json.ok());
    EXPECT_NE(json.error().find("line 2"), std::string::npos) << json.error();
}
