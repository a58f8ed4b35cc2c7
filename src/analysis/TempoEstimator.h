#pragma once
// The tempo and beat grid of a song from its onset curve: the period whose
// multiples line the curve up with itself best (an autocorrelation summed over
// four beats, with a preference for tempos a dancer would tap), then the phase
// whose comb of beats collects the most onset energy. A song whose tempo
// changes is followed through windows of a few bars: each window scores every
// tempo, the path through the windows that changes tempo only where the music
// clearly does is kept, and each stretch of that path is fitted on its own.
//
// A change to three halves, two thirds or twice the tempo is told from the
// windows' misreadings of one beat by the onsets: a run of bars whose onsets
// the other grid holds clearly better. A half-time section keeps the grid
// before it, which holds all its onsets. A tempo that drifts (a band rushing
// and dragging) is followed beat by beat and mapped in grids of four bars.
#include <cstddef>
#include <vector>

struct Tempo {
    // Beats per minute; 0 when the curve holds no beat.
    double bpm = 0.0;
    // Seconds of the first beat of the grid: 0 <= firstBeat < one beat for a song's opening tempo,
    // the beat it starts on for a later one.
    double firstBeat = 0.0;
    // How late the off-beat sixteenths fall, as a share of a sixteenth: 0 straight, 1/3 a triplet shuffle.
    double swing = 0.0;
    // Seconds of one beat.
    double beatSeconds() const { return bpm > 0.0 ? 60.0 / bpm : 0.0; }
    // Seconds of sixteenth `step` of the grid (step 0 is the first beat), swing included.
    double stepTime(long step) const {
        const double sixteenth = beatSeconds() / 4.0;
        return firstBeat + sixteenth * (static_cast<double>(step) + ((step & 1) != 0 ? swing : 0.0));
    }
};

// One stretch of steady tempo: from `from` seconds on (a beat of `tempo`), the grid of `tempo`.
struct TempoSegment {
    double from = 0.0;
    Tempo tempo;
};

// The tempo of a whole song: one segment from 0 for a steady song, another at each tempo change.
struct TempoMap {
    std::vector<TempoSegment> segments;
    // The segment that holds `seconds` (the first before it starts); no beat without segments.
    const Tempo& at(double seconds) const;
    // Which segment holds `seconds`.
    std::size_t segmentAt(double seconds) const;
};

struct TempoSettings {
    double minBpm = 60.0;
    double maxBpm = 200.0;
    // Tempos around this one are preferred when the curve fits several (half and double).
    double preferredBpm = 120.0;
    // Width of that preference, in octaves.
    double preferenceOctaves = 0.7;
};

struct Onset;

// An onset curve's self-similarity: the autocorrelation of the curve (its mean taken out) over a
// few seconds of lags, summed block by block, so the tempo of the whole song and of any stretch of
// it are read from the same sums. Worked out once per curve; whoever has it passes it on.
struct CurveSimilarity {
    double framesPerSecond = 0.0;
    // The curve with its mean taken out and its negative half dropped.
    std::vector<double> curve;
    std::size_t lags = 0;
    std::size_t blockFrames = 1;
    // blocks[b * lags + lag]: the products of frames of block b with the frames `lag` before them.
    std::vector<double> blocks;

    // None for a curve too short to hold a beat.
    bool empty() const { return curve.empty(); }
    std::size_t blockCount() const;
    // The autocorrelation over blocks [from, to): each lag's products over the frames it spans.
    std::vector<double> over(std::size_t from, std::size_t to) const;
    std::vector<double> whole() const;
};

class TempoEstimator {
  public:
    // Fits the grid to the onsets of the whole song: first the tempo among the estimate and its
    // three-halves and two-thirds whose sixteenths hold the most onsets (a galloping or dotted beat
    // lines the curve up with itself at the wrong one), then the tempo to within a few hundredths
    // of a percent, the first beat to the phase the bass-heavy onsets favour (kicks and bass notes
    // mark the beats; hats and off-beat chords fill the curve between them) or half a beat later
    // when the bar's heaviest beat lies there, both drawn through the beats' onsets by least
    // squares, and the swing.
    static void AlignToOnsets(Tempo& tempo, const std::vector<Onset>& onsets);
    // The self-similarity of an onset curve sampled `framesPerSecond` times a second.
    static CurveSimilarity Similarity(const std::vector<float>& flux, double framesPerSecond);
    // The tempo of an onset curve, from its self-similarity.
    static Tempo Estimate(const CurveSimilarity& similarity, const TempoSettings& settings = {});
    // The same from the curve itself.
    static Tempo Estimate(const std::vector<float>& flux, double framesPerSecond,
                          const TempoSettings& settings = {});
    // The tempo map of a song from its onset curve and onsets, tempo changes included. `bpm` above
    // 0 is the tempo its player gave, which holds for the whole song (the grid is still fitted).
    static TempoMap Track(const std::vector<float>& flux, double framesPerSecond,
                          const std::vector<Onset>& onsets, double bpm = 0.0,
                          const TempoSettings& settings = {});
    // The same from the curve's self-similarity and the tempo `Estimate` read from it with the
    // same settings, when they are known already.
    static TempoMap Track(const CurveSimilarity& similarity, const Tempo& estimate,
                          const std::vector<Onset>& onsets, double bpm = 0.0,
                          const TempoSettings& settings = {});
};
