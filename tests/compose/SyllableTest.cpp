/*
 * Parses single written syllables and checks the onset, murmur, vowel, glide and coda that the
 * singing voice is given for each spelling.
 */
#include "Syllable.h"

#include <gtest/gtest.h>

namespace compose {
namespace {

TEST(Syllable, SpellingsBecomeConsonantsVowelsAndGlides) {
    struct Case {
        const char* text;
        Onset onset;
        bool murmur;
        Vowel vowel;
        std::optional<Vowel> glide;
        Coda coda;
    };
    // The spellings cover cases that letters alone do not settle: "night" and "my" share a vowel
    // and glide, "Shine!" carries a capital and punctuation, "street" has both a sibilant and a
    // murmur, and "mm" has no vowel letter yet still gets Uh.
    const Case cases[] = {
        {"la", Onset::None, true, Vowel::A, std::nullopt, Coda::None},
        {"sun", Onset::Sibilant, false, Vowel::Uh, std::nullopt, Coda::Nasal},
        {"night", Onset::None, true, Vowel::A, Vowel::I, Coda::Stop},
        {"Shine!", Onset::Hush, false, Vowel::A, Vowel::I, Coda::Nasal},
        {"go", Onset::Plosive, true, Vowel::O, Vowel::U, Coda::None},
        {"day", Onset::Plosive, true, Vowel::E, Vowel::I, Coda::None},
        {"you", Onset::None, true, Vowel::U, std::nullopt, Coda::None},
        {"hey", Onset::Breath, false, Vowel::E, Vowel::I, Coda::None},
        {"back", Onset::Plosive, true, Vowel::Ae, std::nullopt, Coda::Stop},
        {"street", Onset::Sibilant, true, Vowel::I, std::nullopt, Coda::Stop},
        {"my", Onset::None, true, Vowel::A, Vowel::I, Coda::None},
        {"fun", Onset::Soft, false, Vowel::Uh, std::nullopt, Coda::Nasal},
        {"oh", Onset::None, false, Vowel::O, Vowel::U, Coda::None},
        {"mm", Onset::None, false, Vowel::Uh, std::nullopt, Coda::None},
    };
    // The fields are checked separately and without stopping, so one wrong spelling reports every
    // part that differs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Syllable s = parseSyllable(c.text);
        EXPECT_EQ(s.onset, c.onset);
        EXPECT_EQ(s.murmur, c.murmur);
        EXPECT_EQ(s.vowel, c.vowel);
        EXPECT_EQ(s.glide, c.glide);
        EXPECT_EQ(s.coda, c.coda);
    }
}

} // namespace
} // namespace compose
