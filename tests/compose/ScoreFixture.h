#pragma once
// A small score written for the tests: two exchanges of vowel-only syllables, with rests between them
// so that each vowel's start is audible as the end of silence.
#include "Score.h"

#include <gtest/gtest.h>

#include <string>

namespace compose::test {

inline std::string fixtureJson(int id = 90, double swing = 0.0) {
    return R"({
  "id": )" +
           std::to_string(id) +
           R"(, "name": "Fixture", "textName": "fixture", "bpm": 150, "key": "D", "scale": "major",
  "swing": )" +
           std::to_string(swing) +
           R"(,
  "singers": {
    "opponent": { "character": "Rocco", "timbre": "deep", "octave": 3 },
    "player": { "character": "Player", "timbre": "bright", "octave": 4 }
  },
  "drums": { "beat": { "kick": "X...X...X...X...", "snare": "....X.......X..." } },
  "bass": { "roots": "1-..5-..1-..5-.." },
  "keys": { "stabs": "x...x...x...x..." },
  "phrases": {
    "up": { "notes": "1/2 r/1 3/3 r/1 5/1 r/2 5/8 r/2 3/1 r/1 1/1 r/1 2/2 r/6", "words": "a o i e a o u" },
    "down": { "notes": "5'/4 r/2 3'/1 r/1 1'/2 r/2 1'/3 r/1 6/4 r/12", "words": "o a e i u" }
  },
  "parts": {
    "count": { "bars": 1, "chords": "D", "drums": "beat" },
    "verse": { "chords": "D G Bm A", "drums": "beat", "bass": "roots", "keys": "stabs", "sing": ["up", "down", "down", "up"] },
    "outro": { "bars": 1, "chords": "D", "drums": "beat", "bass": "roots" }
  },
  "form": ["count", "verse", "outro"]
})";
}

inline Score fixtureScore(int id = 90, double swing = 0.0) {
    auto score = parseScore(fixtureJson(id, swing));
    EXPECT_TRUE(score.ok()) << score.error();
    return score.ok() ? score.value() : Score{};
}

} // namespace compose::test
