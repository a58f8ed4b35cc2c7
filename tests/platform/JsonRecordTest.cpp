/*
 * Checks how JSON text becomes a record and goes back. The `describe` functions of the demo
 * records list each member once, and that list serves both reading and writing. Parsing gives
 * either a filled record or an error text that starts with the path of the failing member.
 */
#include "platform/json/JsonRecord.h"

#include "JsonDemoRecords.h"

#include <gtest/gtest.h>

#include <limits>

using demo::Save;
using platform::parseRecord;

// Unknown members are skipped with all they contain, and absent ones keep the value the struct
// gives them. The same holds inside nested records: the empty second item is still added, with an
// empty name and a count of 0.
TEST(JsonRecord, MatchesMembersByNameAndKeepsDefaults) {
    const auto save = parseRecord<Save>(
        R"({"unknown": {"deep": [1]}, "coin": 12, "items": [{"name": "a", "count": 2}, {}], "name": null,
            "raw": [1, "two", null, {"x": []}], "best": {"count": 3}})");
    ASSERT_TRUE(save.ok()) << save.error();
    EXPECT_FALSE(save->flag);
    EXPECT_EQ(save->coin, 12);
    EXPECT_EQ(save->speed, 1.5f);
    EXPECT_EQ(save->name, "anon"); // null keeps the default
    ASSERT_EQ(save->items.size(), 2u);
    EXPECT_EQ(save->items[0], (demo::Item{"a", 2}));
    EXPECT_EQ(save->items[1], (demo::Item{"", 0}));
    // Raw members keep any kind of JSON value, even null, so they are compared as text.
    EXPECT_EQ(platform::jsonText(platform::Json(save->raw)), R"([1,"two",null,{"x":[]}])");
    EXPECT_EQ(save->best, (demo::Item{"", 3}));
}

TEST(JsonRecord, EmptyObjectGivesDefaults) {
    const auto save = parseRecord<Save>("{}");
    ASSERT_TRUE(save.ok());
    EXPECT_EQ(*save, Save{});
}

TEST(JsonRecord, NumbersConvertOnlyWhenTheyFit) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The limits of each type and one step beyond. 120.0 is accepted for an integer because it has
    // no fraction; 9.3e18 is above the 64-bit limit of about 9.22e18, and 3.5e38 above the largest
    // float, about 3.4e38. 1e-50 is too small for a float but still accepted. Kinds are not
    // converted: 1 is no boolean and 5 no string.
    const Case cases[] = {
        {R"({"coin": 2147483647})", true},
        {R"({"coin": -2147483648})", true},
        {R"({"coin": 2147483648})", false},
        {R"({"coin": -2147483649})", false},
        {R"({"coin": 120.0})", true},
        {R"({"coin": 1.5})", false},
        {R"({"coin": 1e300})", false},
        {R"({"coin": 18446744073709551615})", false},
        {R"({"big": 9223372036854775807})", true},
        {R"({"big": 9223372036854775808})", false},
        {R"({"big": 9.3e18})", false},
        {R"({"speed": 3.5e38})", false},
        {R"({"speed": 1e-50})", true},
        {R"({"ratio": 1e308})", true},
        {R"({"ratio": 7})", true},
        {R"({"flag": 1})", false},
        {R"({"name": 5})", false},
        {R"({"items": {}})", false},
        {R"({"best": []})", false},
        {R"({"ids": [1, "2"]})", false},
    };
    for (const Case& c : cases) {
        const auto save = parseRecord<Save>(c.text);
        EXPECT_EQ(save.ok(), c.ok) << c.text << " -> " << save.error();
    }
}

TEST(JsonRecord, ErrorsNameTheMemberPath) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Paths join member names with dots and give list positions in brackets, counted from 0, so
    // the second item's count is "items[1].count". A fault in the outermost value is reported as
    // "document".
    const Case cases[] = {
        {R"({"coin": "12"})", "coin: expected an integer, found string"},
        {R"({"items": [{}, {"count": true}]})", "items[1].count: expected an integer, found boolean"},
        {R"({"best": {"name": []}})", "best.name: expected a string, found array"},
        {R"({"coin": 4294967296})", "coin: number out of range"},
        {R"([1])", "document: expected an object, found array"},
        {R"({"ids": [1, 2, 3.25]})", "ids[2]: expected an integer, found number"},
    };
    for (const Case& c : cases) {
        const auto save = parseRecord<Save>(c.text);
        ASSERT_FALSE(save.ok()) << c.text;
        // Searching backwards from position 0 can match only at the start, so the error must begin
        // with the message but may say more after it.
        EXPECT_EQ(save.error().rfind(c.message, 0), 0u) << c.text << " -> " << save.error();
    }
}

TEST(JsonRecord, WriterUsesFieldNamesAndRoundTrips) {
    Save save;
    save.flag = true;
    save.coin = -3;
    // These values show any loss on the way: the largest 64-bit integer does not fit a double
    // exactly, 0.1f and 1/3 need enough digits to read back the same, and the name needs its quote
    // and newline escaped.
    save.big = std::numeric_limits<std::int64_t>::max();
    save.speed = 0.1f;
    save.ratio = 1.0 / 3.0;
    save.name = "p\"q\n";
    save.items = {{"x", 1}, {"y", 2}};
    save.ids = {4, 5};
    save.raw = {platform::Json::parse(R"({"k": [true]})")};
    save.best = {"z", 9};

    const platform::Json json = platform::writeRecord(save);
    EXPECT_EQ(json["coin"], -3);
    EXPECT_EQ(json["items"][1]["name"], "y");
    // One member for each of the ten fields `describe` lists for a Save.
    EXPECT_EQ(json.size(), 10u);

    const auto back = parseRecord<Save>(platform::recordText(save));
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, save);
}
