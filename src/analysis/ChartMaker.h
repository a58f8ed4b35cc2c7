#pragma once
// Battle charts from a song's onsets and tempo, for songs that come without
// charts. Each difficulty keeps the strongest onsets up to its density (easy
// favours the beats), snaps them to the sixteenth grid where they lie within
// a few milliseconds of it, and lays them on lanes that follow where in the
// spectrum the attacks rise (higher goes right) without crowding a lane
// faster than its receptor can take arrows. A tone that rings on at its level
// until the next attack becomes a long note; hard doubles its strongest
// accents on the beat into chords. The song is split into phrases of four
// bars, given to the opponent and the player in turn (phrases without notes
// skipped, so both sides sing). A song whose tempo changes is charted bar by
// bar at each of its tempos, and the first section of a new tempo carries the
// change.
#include "analysis/OnsetDetector.h"
#include "analysis/TempoEstimator.h"
#include "chart/BattleChart.h"

#include <array>
#include <functional>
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
    // Arrow speed at this difficulty, world units a second: how long an arrow, or a long note's
    // trail, takes to pass its receptor.
    double arrowSpeed = 8.6 / 2.4;
    // Shortest long note, seconds: shorter sustains play as taps in the game.
    double shortestHold = 0.5;
    // Whether notes of other lanes may come while a long note is held.
    bool notesDuringHolds = false;
    // Whether the strongest accents on a beat become two-note chords.
    bool chords = false;
};

// How loud the song is over time, for long notes: one RMS value a frame.
struct Loudness {
    double framesPerSecond = 100.0;
    std::vector<float> rms;
    // The RMS of a clip's mix (mono sum) at `framesPerSecond`.
    static Loudness Of(const platform::AudioClip& clip, double framesPerSecond = 100.0);
};

class ChartMaker {
  public:
    // Bars per phrase; the opponent sings the first phrase.
    static constexpr int PHRASE_BARS = 4;
    // Onsets this close to the sixteenth grid are moved onto it, seconds.
    static constexpr double SNAP_SECONDS = 0.008;

    // The settings of difficulty 1 (easy), 2 (normal) or 3 (hard).
    static ChartMakerLevel Level(int difficulty);
    // A tone must keep at least this share of its loudness just after the attack to be a long note.
    static constexpr float HOLD_LEVEL = 0.6f;

    // The chart of a song `seconds` long at one difficulty; without its loudness every note is a tap.
    static RootBattle Make(const std::vector<Onset>& onsets, const Tempo& tempo, double seconds,
                           int difficulty, const std::string& songName, const Loudness* loudness = nullptr);
    // The same for a song whose tempo may change: each bar at the tempo of its part of the song.
    static RootBattle MakeWithTempoChanges(const std::vector<Onset>& onsets, const TempoMap& tempo,
                                           double seconds, int difficulty, const std::string& songName,
                                           const Loudness* loudness = nullptr);
    // When the receptor of a note's lane can take the next arrow there, seconds: after the arrow (or
    // its trail) has left the receptor and the finger has let go, plus the next arrow's half-size.
    static double LaneFreeAt(double time, double sustainSeconds, const ChartMakerLevel& level);
    // The easy, normal and hard charts of a whole clip, and how many onsets they were made from.
    struct Charts {
        std::array<RootBattle, 3> levels;
        std::size_t onsets = 0;
        // The share of the onsets within 25 ms of the beat grid's eighths: two thirds and more for
        // music, near the fifth chance gives for noise, which has no beat to chart.
        float onGrid = 0.0f;
        // The tempo map the charts follow.
        TempoMap tempo;
    };
    // `bpm` above 0 is the song's tempo as its player gave it; the beat grid is still fitted to the audio.
    // The share of `onsets` within 25 ms of an eighth of `tempo`'s grid (0 without a tempo).
    static float OnGridShare(const std::vector<Onset>& onsets, const TempoMap& tempo);
    // `progress` hears how far it has come, 0 to 1, through the onset detection and after each step.
    static Charts FromAudio(const platform::AudioClip& clip, const std::string& songName, double bpm = 0.0,
                            const std::function<void(float)>& progress = {});
    // The same from the mean of a song's `mixedChannels` channels (AnalysisAudio::MixAtRate), which
    // charts as the clip it was mixed from: the detector reads the mix where it lies, and the
    // loudness is the channels' sum, as of the whole clip.
    static Charts FromMix(const platform::AudioClip& mix, int mixedChannels, const std::string& songName,
                          double bpm = 0.0, const std::function<void(float)>& progress = {});
};
