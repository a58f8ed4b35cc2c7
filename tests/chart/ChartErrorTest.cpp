/*
 * Gives broken chart texts and files to the battle and version 4 readers and checks that each
 * comes back as an error value with a usable message. Texts go through expectRejected, which tries
 * both parsers; files go through the two read functions, which can also fail on the path itself. A
 * good file and the older entry point are checked at the end.
 */
#include "chart/ChartReader.h"
#include "chart/Song.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    std::string text;
    std::string reason;
};

// A failed ASSERT leaves only this helper, so the caller's loop still goes on to the next case. It
// also keeps error() from being asked of a result that succeeded.
void expectRejected(const Case& c) {
    const auto battle = parseBattleChart(c.text, "Data/x-easy.json");
    ASSERT_FALSE(battle.ok()) << c.text.substr(0, 200);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    EXPECT_EQ(battle.error().rfind("chart Data/x-easy.json: ", 0), 0u) << battle.error();
    EXPECT_NE(battle.error().find(c.reason), std::string::npos)
        << c.text.substr(0, 200) << " -> " << battle.error();
    // Version 4 only has to refuse the text here; its wording is not compared.
    const auto v4 = parseVersion4Chart(c.text, "Data/x-easy.json");
    EXPECT_FALSE(v4.ok()) << c.text.substr(0, 200);
}

// Puts the entry second in the second section, so the path in the message must read
// song.notes[1].sectionNotes[1]. An index stuck at 0 would show.
std::string withEntry(const std::string& entry) {
    return R"({"song": {"notes": [{"sectionNotes": [[0, 0, 0]]}, {"sectionNotes": [[1, 1, 0], )" + entry +
           "]}]}}";
}
} // namespace

TEST(ChartErrors, EveryKindIsRejectedWithTheFileAndReason) {
    // Numbers fail at different stages: 1e300 fits a double and is stopped by the range check,
    // while 1e999 does not and is already refused as JSON. 3000000000 and -2147483649 lie just
    // outside what 32 bits with a sign can hold. The last text is nothing but spaces, so "too
    // large" shows that size is checked before syntax.
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"song\": {\"notes\": [", "not JSON"},
        {"[]", "not a chart: the document is array"},
        {"42", "not a chart: the document is number"},
        {R"({"song": []})", "song: expected an object, found array"},
        {R"({"song": {"notes": {}}})", "song.notes: expected a list, found object"},
        {R"({"song": {"bpm": "fast"}})", "song.bpm: expected an integer, found string"},
        {R"({"song": {"bpm": 12.5}})", "song.bpm: expected an integer, found number"},
        {R"({"song": {"bpm": 3000000000}})", "song.bpm: number out of range"},
        {R"({"song": {"needsVoices": 1}})", "song.needsVoices: expected true or false"},
        {R"({"song": {"song": 5}})", "song.song: expected a string"},
        {R"({"song": {"notes": [{"mustHitSection": "yes"}]}})", "song.notes[0].mustHitSection"},
        {R"({"song": {"notes": [{"sectionNotes": 5}]}})", "song.notes[0].sectionNotes: expected a list"},
        {withEntry("[1, 2]"), "song.notes[1].sectionNotes[1]: a note entry needs at least three numbers"},
        {withEntry("[]"), "song.notes[1].sectionNotes[1]: a note entry needs at least three numbers [time, "
                          "lane, sustain], found 0"},
        {withEntry("5"), "song.notes[1].sectionNotes[1]: expected a note entry"},
        {withEntry(R"([1, "2", 3])"), "element 1 (lane) is not a number but string"},
        {withEntry("[1, 2, null]"), "element 2 (sustain) is not a number but null"},
        {withEntry("[1e300, 0, 0]"), "note entry time 1e+300 is out of range"},
        {withEntry("[100000001, 0, 0]"), "note entry time"},
        {withEntry("[0, 1001, 0]"), "note entry lane 1001 is out of range"},
        {withEntry("[0, -2147483649, 0]"), "note entry lane"},
        {withEntry("[0, 0, -1e9]"), "note entry sustain"},
        {withEntry("[1e999, 0, 0]"), "not JSON"}, // overflows while parsing
        {R"({"song": {"notes": [)" + std::string(70, '[') + std::string(70, ']') + "]}}",
         "nested too deeply"},
        {std::string((8u << 20) + 1, ' '), "too large"},
    };
    for (const Case& c : cases)
        expectRejected(c);
}

TEST(ChartErrors, FileProblemsNameTheFile) {
    TempFolder dir;
    const std::string missing = (dir.path() / "Data/none-easy.json").string();
    // Valid JSON of 12 bytes with 8 MiB of spaces behind it, so size is the only ground for
    // refusing it.
    const std::string big = dir.write("big.json", "{\"song\": {}}" + std::string((8u << 20), ' '));
    const std::string bad = dir.write("bad.json", "{oops}");
    struct FileCase {
        std::string path;
        std::string reason;
    };
    const FileCase cases[] = {
        {missing, missing + ": file missing"},
        {dir.path().string(), "it is a folder"},
        {big, big + ": too large"},
        {bad, "chart " + bad + ": not JSON"},
    };
    for (const FileCase& c : cases) {
        const auto battle = readBattleChart(c.path);
        ASSERT_FALSE(battle.ok()) << c.path;
        EXPECT_NE(battle.error().find(c.reason), std::string::npos) << battle.error();
        // For files both readers must give the same reason, so this message is compared too.
        const auto v4 = readVersion4Chart(c.path);
        ASSERT_FALSE(v4.ok());
        EXPECT_NE(v4.error().find(c.reason), std::string::npos) << v4.error();
    }
}

TEST(ChartErrors, ReadsAGoodFile) {
    TempFolder dir;
    const auto path =
        dir.write("Data/s-hard.json", R"({"song": {"notes": [{"sectionNotes": [[1, 2, 3]]}]}})");
    const auto battle = readBattleChart(path);
    ASSERT_TRUE(battle.ok()) << battle.error();
    EXPECT_EQ(battle->song.notes.at(0).sectionNotes.at(0), (NoteEntry{1, 2, 3}));
}

TEST(ChartErrors, OlderFormRejectsTheSameWay) {
    // This form has no outer "song" object, so the path in the message starts at notes.
    const auto song = Song::ParseJSONshit(R"({"notes": [{"sectionNotes": [[1]]}]})");
    ASSERT_FALSE(song.ok());
    EXPECT_NE(song.error().find("notes[0].sectionNotes[0]: a note entry needs"), std::string::npos)
        << song.error();
    // 1e39 is an ordinary double but lies above the largest float, about 3.4e38.
    EXPECT_FALSE(Song::ParseJSONshit(R"({"speed": 1e39})").ok()); // speed is a float
}
