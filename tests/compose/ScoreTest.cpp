/*
 * Checks how score text becomes a parsed score and then an arrangement. The reading tests edit one
 * piece of the fixture's JSON and parse the result, looking either at the error message or at the
 * semitones of the notes. The arrangement test takes the unedited fixture through to sung notes
 * and checks who sings, when and at what pitch. Expected values are worked out from the fixture's
 * key, octaves and patterns, so changing the fixture means working them out again.
 */
#include "ScoreFixture.h"

#include "Arrangement.h"

#include <gtest/gtest.h>

namespace compose {
namespace {

// Swaps the first occurrence only, so the bass case changes the verse and leaves the outro alone.
// If the fixture no longer contains the text, the expectation fails here, instead of an unedited
// score puzzling the caller.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Each authoring mistake is refused with a message that points at it.
TEST(ScoreReading, RefusesMistakesWithAMessageNamingThem) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each edit breaks one rule. For example, "up" has seven sung notes, so dropping a word leaves
    // 6 syllables; its notes and rests add up to 32 steps, which cannot fit in one bar of 16.
    const Case cases[] = {
        {R"("words": "a o i e a o u")", R"("words": "a o i e a o")", "6 syllables"},
        {R"("sing": ["up", "down")", R"("sing": ["up", "sideways")", "unknown phrase 'sideways'"},
        {R"("up": { "notes")", R"("up": { "bars": 1, "notes")", "longer than its bars"},
        {R"("notes": "1/2 r/1 3/3)", R"("notes": "8/2 r/1 3/3)", "degree 1-7"},
        {R"("notes": "1/2 r/1 3/3)", R"("notes": "1x/2 r/1 3/3)", "stray 'x'"},
        {R"("chords": "D G Bm A")", R"("chords": "D G Bq A")", "unknown chord 'Bq'"},
        {R"("bass": "roots")", R"("bass": "walking")", "unknown bass pattern 'walking'"},
        {R"("kick": "X...X...X...X...")", R"("kick": "X...X...X...X..")", "whole bars of 16 steps"},
        {R"("key": "D")", R"("key": "H")", "not a note name: 'H'"},
        {R"(["count", "verse", "outro"])", R"(["count", "chorus"])", "unknown part 'chorus'"},
        {R"("bpm": 150)", R"("bpm": 15)", "bpm"},
        {R"("scale": "major")", R"("scale": "major", "sound": { "kit": "tin cans" })",
         "unknown drum kit 'tin cans'"},
        {R"("bpm": 150)", R"("bpm": 150, "challenge": 3)", "challenge must lie within 0.5-1.5"},
        {R"("verse": { "chords")", R"("verse": { "intensity": 0, "chords")",
         "part 'verse' has an intensity outside"},
    };
    for (const auto& c : cases) {
        auto score = parseScore(replaced(test::fixtureJson(), c.from, c.to));
        ASSERT_FALSE(score.ok()) << c.to;
        EXPECT_NE(score.error().find(c.message), std::string::npos) << score.error();
    }
}

// Semitones count from the key note in the singer's octave. In major, 5' is 7 + 12 = 19, and 7,b
// is 11 less an octave less a flat, giving -2. Rests keep their own entry, so the second sung note
// is at index 2.
TEST(ScoreReading, MelodyDegreesOctavesAndAccidentalsBecomeSemitones) {
    auto score = parseScore(
        replaced(test::fixtureJson(), R"("notes": "5'/4 r/2 3'/1)", R"("notes": "5'/4 r/2 7,b/1)"));
    ASSERT_TRUE(score.ok()) << score.error();
    const auto& notes = score->phrases.at("down").notes;
    EXPECT_EQ(notes[0].semitones, 19);
    EXPECT_TRUE(notes[1].rest);
    EXPECT_EQ(notes[2].semitones, 11 - 12 - 1);
}

TEST(Arrangement, OpponentOpensEveryExchangeAndThePlayerAnswersAnOctaveApart) {
    Score score = test::fixtureScore();
    Arrangement song = arrange(score);
    // One count-in bar, four phrases of 32 steps (two bars each) and one outro bar make 10.
    ASSERT_EQ(song.bars.size(), 10u);
    ASSERT_FALSE(song.sung.empty());
    EXPECT_EQ(song.sung.front().singer, Singer::Opponent);
    EXPECT_EQ(song.sung.front().step, 16); // after the count-in bar
    EXPECT_EQ(song.sung.front().midi, 50); // D3, the opponent's octave
    // Phrases are numbered by their place in the song, not by name: "down" is sung as phrase 1 by
    // the player and again as phrase 2 by the opponent. A note may end exactly on its phrase's end
    // step, but not after it.
    for (const auto& note : song.sung) {
        Singer expected = note.phrase % 2 == 0 ? Singer::Opponent : Singer::Player;
        EXPECT_EQ(note.singer, expected) << "phrase " << note.phrase;
        EXPECT_LT(note.step + note.steps, note.phraseEndStep + 1);
    }
    // The player's "down" phrase starts on the high fifth of its own octave: A5.
    auto answer =
        std::find_if(song.sung.begin(), song.sung.end(), [](const SungNote& n) { return n.phrase == 1; });
    ASSERT_NE(answer, song.sung.end());
    EXPECT_EQ(answer->midi, 62 + 19);
}

} // namespace
} // namespace compose
