#pragma once
// Battle charts from a song's onsets and tempo, for songs that come without
// charts. Each difficulty keeps the strongest onsets up to its density (easy
// favours the beats), snaps them to the sixteenth grid where they lie within
// a few milliseconds of it, and lays them on lanes that follow where in the
// spectrum the attacks rise (higher goes right) without crowding a lane
// faster than its receptor can take arrows. The song is split into phrases of
// four bars, the opponent's and the player's in turn.
//
// Not yet: long notes on sustained tones, chords on accents, tempo changes.
#include "analysis/OnsetDetector.h"
#include "analysis/TempoEstimator.h"
#include "chart/BattleChart.h"

#include <array>
#include <vector>

namespace platform {
struct AudioClip;
}

struct ChartMakerLevel {
    // Most notes a second over a phrase.
    double notesPerSecond = 4.0;
    // Least time between two notes, seconds.
    double minGap = 0.12;
    // Least time between two notes of one lane, seconds: an arrow must have left its receptor
    // before the next one of its lane arrives.
    double sameLaneGap = 0.53;
    // Bonus to the strength of onsets on a beat, so the beats are kept first.
    float onBeatBonus = 0.0f;
    // Only onsets on a beat are kept (easy).
    bool beatsOnly = false;
};

class ChartMaker {
  public:
    // Bars per phrase; the opponent sings the first phrase.
    static constexpr int PHRASE_BARS = 4;
    // Onsets this close to the sixteenth grid are moved onto it, seconds.
    static constexpr double SNAP_SECONDS = 0.008;

    // The settings of difficulty 1 (easy), 2 (normal) or 3 (hard).
    static ChartMakerLevel Level(int difficulty);
    // The chart of a song `seconds` long at one difficulty.
    static RootBattle Make(const std::vector<Onset>& onsets, const Tempo& tempo, double seconds,
                           int difficulty, const std::string& songName);
    // The easy, normal and hard charts of a whole clip, and how many onsets they were made from.
    struct Charts {
        std::array<RootBattle, 3> levels;
        std::size_t onsets = 0;
    };
    static Charts FromAudio(const platform::AudioClip& clip, const std::string& songName);
};
