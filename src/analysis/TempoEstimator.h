#pragma once
// The tempo and beat grid of a song from its onset curve: the period whose
// multiples line the curve up with itself best (an autocorrelation summed over
// four beats, with a preference for tempos a dancer would tap), then the phase
// whose comb of beats collects the most onset energy.
#include <vector>

struct Tempo {
    // Beats per minute; 0 when the curve holds no beat.
    double bpm = 0.0;
    // Seconds of the first beat of the grid (0 <= firstBeat < one beat).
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

struct TempoSettings {
    double minBpm = 60.0;
    double maxBpm = 200.0;
    // Tempos around this one are preferred when the curve fits several (half and double).
    double preferredBpm = 120.0;
    // Width of that preference, in octaves.
    double preferenceOctaves = 0.7;
};

struct Onset;

class TempoEstimator {
  public:
    // Fits the grid to the onsets of the whole song: first the tempo among the estimate and its
    // three-halves and two-thirds whose sixteenths hold the most onsets (a galloping or dotted beat
    // lines the curve up with itself at the wrong one), then the tempo to within a few hundredths
    // of a percent, the first beat to the phase the bass-heavy onsets favour (kicks and bass notes
    // mark the beats; hats and off-beat chords fill the curve between them), and the swing.
    static void AlignToOnsets(Tempo& tempo, const std::vector<Onset>& onsets);
    // The tempo of an onset curve sampled `framesPerSecond` times a second.
    static Tempo Estimate(const std::vector<float>& flux, double framesPerSecond,
                          const TempoSettings& settings = {});
};
