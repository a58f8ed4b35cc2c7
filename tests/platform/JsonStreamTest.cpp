// The fast road into records must read a document exactly as the document
// reader does, or give up on it; it may never take a document the reader
// refuses, nor read one differently.
#include "platform/json/JsonStream.h"

#include "JsonDemoRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(JsonStream, ReadsWhatTheDocumentReaderReadsOrGivesUp) {
    using demo::Save;
    struct Case {
        const char* text;
        // Whether the fast road takes it (else the document reader decides alone).
        bool streams;
    };
    // The numbers sit on the edges: 2147483648 and -2147483649 are each one step outside a 32-bit
    // int, so the fast road gives up on them. For the same field 120.0 is taken because it has no
    // fraction, while 12.5 is not. A null makes it give up under coin or name, but passes under
    // "other".
    const Case cases[] = {
        {R"({"flag": true, "coin": 120, "big": -9000000000, "speed": 2.25, "ratio": -0.5, "name": "Sunny",
            "items": [{"name": "a", "count": 2}, {"count": 3}], "ids": [1, 2, 3], "raw": [16, "x", {"k": [null]}],
            "best": {"name": "b"}, "unknown": {"deep": [1, [2, {"x": false}]], "n": null}})",
         true},
        {" \n{\t}\r\n ", true},
        {R"({"coin": 120.0, "big": 1e3, "ratio": -0, "speed": 1E-2})", true},
        {R"({"coin": 1, "coin": 2, "best": {"name": "first", "count": 4}, "best": {"count": 5}})", true},
        {R"({"big": 123456789012345678901234567890})", false},
        {R"({"coin": 2147483648})", false},
        {R"({"coin": -2147483649})", false},
        {R"({"coin": 12.5})", false},
        {R"({"coin": "12"})", false},
        {R"({"coin": 3, "coin": null})", false},
        {R"({"coin": 3, "other": null})", true},
        {R"({"name": null})", false},
        {R"({"speed": 1e39})", false},
        {R"({"ratio": 1e400})", false},
        {R"({"name": "caf\u00e9"})", false},
        {R"({"name": "tab\tin"})", false},
        {"{\"name\": \"caf\xc3\xa9\"}", false},
        {"\xef\xbb\xbf{}", false},
        {R"({"coin": 01})", false},
        {R"({"coin": 1.})", false},
        {R"({"coin": .5})", false},
        {R"({"coin": +1})", false},
        {R"({"coin": 1e})", false},
        {R"({"ids": [1, 2,]})", false},
        {R"({"ids": [1 2]})", false},
        {R"({"coin": 1,})", false},
        {R"({"coin": 1} x)", false},
        {R"({"coin": 1} // note)", false},
        {R"({"unknown": tru})", false},
        {R"({"unknown": [1, "a\"b"]})", false},
        {R"([1, 2])", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const std::optional<Save> streamed = platform::streamRecord<Save>(c.text);
        EXPECT_EQ(streamed.has_value(), c.streams) << c.text;
        // A row marked false ends here. Some of those texts are valid JSON, such as the null name,
        // and others are not, such as 01, so nothing is claimed about what the document reader
        // makes of them.
        if (!streamed)
            continue;
        const auto read = platform::parseRecord<Save>(c.text);
        ASSERT_TRUE(read.ok()) << "the fast road took a document the reader refuses: " << c.text;
        // Comparing whole records also covers repeated keys: for the row with coin 1 and then 2,
        // and best given twice, the table names no expected value, only that both readers must
        // agree.
        EXPECT_EQ(*streamed, *read) << c.text;
    }
}
