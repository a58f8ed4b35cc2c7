#pragma once
// Finds where notes begin in a song's audio, for charts made from any song: a
// spectral flux over log-spaced bands at 100 frames per second (the treble from
// a short window, the rest from a long one), each band
// compared with the loudest of its neighbours a frame before (so vibrato and
// slides do not read as new notes), then peaks picked above a moving average,
// each moved to the fastest rise of the waveform's energy near it; a hiss that
// leads into a sung note is taken as that note's start; once the tempo is
// known, soft attacks on the sixteenths that a part keeps playing are added.
// Works on the decoded clip at its own rate, not at the game's frame rate, so
// onsets are timed to a few milliseconds.
#include "analysis/TempoEstimator.h"
#include "platform/audio/AudioClip.h"

#include <functional>
#include <vector>

// One detected onset.
struct Onset {
    // Seconds from the start of the clip.
    double time = 0.0;
    // Height of the flux peak above its surroundings: louder attacks are stronger.
    float strength = 0.0f;
    // Where in the spectrum the attack rose, 0 (bass) to 1 (treble): a rough pitch for lanes.
    float pitch = 0.5f;
};

// Tuning of the detector; the defaults are measured on the game's composed songs.
struct OnsetSettings {
    // Analysis window in samples at 48 kHz (scaled to the clip's rate).
    int window = 2048;
    // The short window (samples at 48 kHz) that the bands from `shortFromHz` up are taken from.
    int shortWindow = 512;
    double shortFromHz = 4000.0;
    // Frames per second of the onset curve.
    double framesPerSecond = 100.0;
    // Bands per octave of the filter bank, and its range in Hz.
    int bandsPerOctave = 9;
    double lowHz = 30.0;
    double highHz = 17000.0;
    // Frames back that each frame is compared with.
    int lag = 1;
    // Neighbouring bands over which the earlier frame takes its maximum.
    int maxFilterBands = 3;
    // Compression of magnitudes before the flux: log(1 + compression * magnitude).
    float compression = 1.0f;
    // A peak is the largest value within this many seconds before and after it ...
    double maxBefore = 0.03, maxAfter = 0.03;
    // ... above the mean of this neighbourhood by `delta` times the curve's mean ...
    double averageBefore = 0.10, averageAfter = 0.07;
    float delta = 0.7f;
    // ... and by at least this much in any case, so the rounding noise of a steady tone, whose
    // mean is tiny, never passes (a quiet attack in a song rises by several times this).
    float minRise = 0.3f;
    // ... and at least this far after the previous onset; of two closer peaks the stronger stays
    // (a sung consonant and its vowel, a kick and its bass note).
    double minGap = 0.07;
    // An onset whose rise centres in the treble (`pitch` at least `leadInPitch`) less than `leadIn`
    // seconds before a lower one is that note's lead-in (the hiss before a sung vowel) and is
    // dropped, when the lower one is stronger or centres at least at `leadIntoPitch` (in a voice's
    // register, not a bass note's); 0 keeps every onset. Of two peaks closer than `minGap`, a
    // lead-in gives way to its note even when it is the stronger.
    double leadIn = 0.09;
    float leadInPitch = 0.7f;
    float leadIntoPitch = 0.3f;
    // Seconds from the flux peak to the attack it marks.
    double latency = -0.004;
    // Whether each onset is moved to the fastest rise of the waveform's energy in the seconds
    // before and after its flux peak.
    bool refine = true;
    double refineBefore = 0.015, refineAfter = 0.015;
    // Once the tempo is known, a second look at every sixteenth of the beat grid that has no onset
    // yet: the curve's top within `gridReach` seconds of it is an onset when it stands
    // `gridContrast` times above the curve's noise between the sixteenths of that bar, and
    // `gridMinRise` above its moving average.
    // Unless it stands `gridStrongContrast` times above that noise, the same sixteenth of the
    // `gridPeerBeats` beats either side must rise too: the median of the curve's tops there at
    // least `gridPeerContrast` times the noise (a part that plays on that sixteenth, not a stray
    // bump in a song that leaves it empty).
    // The look is taken only when at least `gridLeastOnsets` onsets were found and `gridShare` of
    // them lie within `gridFit` seconds of a sixteenth.
    bool gridPass = true;
    int gridLeastOnsets = 32;
    double gridShare = 0.75;
    double gridFit = 0.015;
    double gridReach = 0.012;
    float gridContrast = 1.5f;
    float gridMinRise = 0.2f;
    float gridStrongContrast = 2.0f;
    float gridPeerContrast = 1.2f;
    int gridPeerBeats = 4;
};

// The onsets of a clip and the curve they were picked from (the tempo is found on the curve).
struct OnsetAnalysis {
    std::vector<Onset> onsets;
    std::vector<float> flux;
    // The curve's self-similarity and the tempo estimated from it (default tempo settings), when
    // the second look along the grid needed them; empty otherwise. A tempo tracker of the same
    // curve starts from them.
    CurveSimilarity similarity;
    Tempo estimate;
};

// How far the detection has come: frames of the onset curve's spectrum worked out, of all of them.
using OnsetProgress = std::function<void(int done, int total)>;

class OnsetDetector {
  public:
    // The onsets of a clip, ascending; none for silence or a clip without audio.
    static std::vector<Onset> Detect(const platform::AudioClip& clip, const OnsetSettings& settings = {});
    // The onsets and the onset curve in one pass.
    // `progress` hears every few hundred frames of the spectrum, the bulk of the work, and at its end.
    static OnsetAnalysis Analyse(const platform::AudioClip& clip, const OnsetSettings& settings = {},
                                 const OnsetProgress& progress = {});
    // The onset curve alone, one value per frame, settings.framesPerSecond frames a second.
    static std::vector<float> Flux(const platform::AudioClip& clip, const OnsetSettings& settings = {});
    // The signal the long window reads: `mono` at `rate` brought down to about 12 kHz, whose
    // rate is `rate` / LowRateStep(rate).
    static std::vector<float> LowRateSignal(const std::vector<float>& mono, int rate);
    static int LowRateStep(int rate);
};
