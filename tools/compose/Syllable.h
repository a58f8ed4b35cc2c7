#pragma once
// How a written syllable is sung: the consonant before the vowel, the vowel (and where it glides to),
// and the consonant that closes it.
#include <optional>
#include <string>

namespace compose {

// Sung vowels, each a set of formant frequencies.
enum class Vowel { A, E, I, O, U, Uh, Ae };

// Classes of consonants at a syllable's start, by how they are synthesised.
enum class Onset { None, Sibilant, Hush, Soft, Breath, Plosive };

// Classes of consonants at a syllable's end.
enum class Coda { None, Sibilant, Stop, Nasal };

// The sung shape of one syllable.
struct Syllable {
    Onset onset = Onset::None;
    double burstHz = 0;  // centre of a plosive's burst
    bool murmur = false; // a voiced lead-in (m, n, l, r, w, y, or a voiced plosive)
    Vowel vowel = Vowel::A;
    std::optional<Vowel> glide; // diphthong target
    Coda coda = Coda::None;
};

// Reads the spelling of a syllable ("sun", "night", "la", "brawl") into its sung shape.
Syllable parseSyllable(const std::string& text);

} // namespace compose
