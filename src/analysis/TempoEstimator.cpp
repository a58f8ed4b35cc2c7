#include "analysis/TempoEstimator.h"

#include "analysis/OnsetDetector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

// The curve with its mean taken out and its negative half dropped: only rises
// above the running level count as beats.
std::vector<double> centred(const std::vector<float>& flux) {
    const double mean = std::accumulate(flux.begin(), flux.end(), 0.0) / static_cast<double>(flux.size());
    std::vector<double> out(flux.size());
    for (std::size_t i = 0; i < flux.size(); ++i)
        out[i] = std::max(0.0, flux[i] - mean);
    return out;
}

// Autocorrelation at a fractional lag, linear between the two whole lags.
double correlationAt(const std::vector<double>& acf, double lag) {
    const auto whole = static_cast<std::size_t>(lag);
    if (whole + 1 >= acf.size())
        return 0.0;
    const double part = lag - static_cast<double>(whole);
    return acf[whole] * (1.0 - part) + acf[whole + 1] * part;
}

// Seconds from the last beat of a grid (beats `beat` apart, one at `phase`) to `time`, 0 to one beat.
double pastBeat(double time, double phase, double beat) {
    const double x = time - phase;
    return x - beat * std::floor(x / beat);
}

// Swings tried, as a share of a sixteenth: straight, light, a triplet shuffle, heavy.
constexpr double SWINGS[] = {0.0, 0.1, 0.2, 0.3, 0.4};

// How near an onset `offset` seconds past a beat lies to the sixteenths of a beat `beat` seconds
// long: 1 on a sixteenth, falling to 0 at `near` seconds from the nearest one.
double onGrid(double offset, double beat, double swing, double near) {
    const double sixteenth = beat / 4.0;
    double best = near;
    for (int step = 0; step <= 4; ++step) {
        const double at = sixteenth * (step + ((step & 1) != 0 ? swing : 0.0));
        best = std::min(best, std::abs(offset - at));
    }
    return 1.0 - best / near;
}

// The offsets of onsets past the beats of a grid through time 0, sorted, with running sums of their
// weights, so the weight of the onsets near any point of the beat is a few binary searches away
// instead of a pass over every onset.
class BeatOffsets {
  public:
    template <typename Weight>
    BeatOffsets(const Onset* first, const Onset* last, double beat, const Weight& weight) : beat_(beat) {
        std::vector<std::pair<double, double>> offsets;
        offsets.reserve(static_cast<std::size_t>(last - first));
        for (const Onset* onset = first; onset != last; ++onset)
            offsets.emplace_back(pastBeat(onset->time, 0.0, beat), weight(*onset));
        std::sort(offsets.begin(), offsets.end());
        // A beat before and after too, so a point near the beat's ends sees the onsets across them.
        const std::size_t n = offsets.size();
        at_.reserve(3 * n);
        weights_.assign(1, 0.0);
        weighted_.assign(1, 0.0);
        for (double shift : {-beat, 0.0, beat})
            for (const auto& [offset, w] : offsets) {
                at_.push_back(offset + shift);
                weights_.push_back(weights_.back() + w);
                weighted_.push_back(weighted_.back() + w * (offset + shift));
            }
        // Where each slice of the three beats starts among the offsets, a slice for about every
        // onset, so a search starts next to what it looks for.
        const std::size_t slices = 3 * std::max<std::size_t>(64, n);
        slice_ = 3.0 * beat / static_cast<double>(slices);
        starts_.resize(slices + 1);
        std::size_t i = 0;
        for (std::size_t b = 0; b <= slices; ++b) {
            const double edge = -beat + slice_ * static_cast<double>(b);
            while (i < at_.size() && at_[i] < edge)
                ++i;
            starts_[b] = i;
        }
    }

    // The sum of weight * (1 - distance / reach) over the onsets within `reach` (under half a beat)
    // of the point `at` seconds past the beat.
    double near(double at, double reach) const {
        at = pastBeat(at, 0.0, beat_);
        const std::size_t lo = firstFrom(at - reach, false);
        const std::size_t mid = firstFrom(at, true);
        const std::size_t hi = firstFrom(at + reach, true);
        // Before the point each counts (reach - at + offset) / reach, after it (reach + at - offset) / reach.
        const double before =
            (weights_[mid] - weights_[lo]) * (reach - at) + (weighted_[mid] - weighted_[lo]);
        const double after = (weights_[hi] - weights_[mid]) * (reach + at) - (weighted_[hi] - weighted_[mid]);
        return std::max(0.0, (before + after) / reach);
    }

  private:
    // The first offset at or past `x` (past it when `after`), as std::lower_bound or upper_bound.
    std::size_t firstFrom(double x, bool after) const {
        const double slice = std::floor((x + beat_) / slice_);
        std::size_t i = starts_[static_cast<std::size_t>(
            std::clamp(slice, 0.0, static_cast<double>(starts_.size() - 1)))];
        // A slice's start may lie a rounding past `x`: step back over offsets that do not count.
        while (i > 0 && (after ? at_[i - 1] > x : at_[i - 1] >= x))
            --i;
        while (i < at_.size() && (after ? at_[i] <= x : at_[i] < x))
            ++i;
        return i;
    }

    double beat_;
    double slice_ = 1.0;
    std::vector<double> at_, weights_, weighted_;
    std::vector<std::size_t> starts_;
};

// How many of the onsets [first, last) lie on the sixteenths of `bpm` at the phase and swing that
// hold the most of them, of `phases` a beat (0: phases a few milliseconds apart, for comparing
// tempos octaves apart alike; a fixed count favours the faster).
double heldOnGrid(const Onset* first, const Onset* last, double bpm, int phases = 48) {
    constexpr double NEAR = 0.02;
    const double beat = 60.0 / bpm;
    const int PHASES = phases > 0 ? phases : static_cast<int>(std::ceil(beat / (NEAR / 4.0)));
    const double sixteenth = beat / 4.0;
    // An onset counts for its nearest sixteenth alone; while no two sixteenths (swung or not) lie
    // closer than twice the reach, that is the sum over the sixteenths of the onsets near each.
    const bool apart = sixteenth * (1.0 - SWINGS[std::size(SWINGS) - 1]) >= 2.0 * NEAR;
    double best = 0.0;
    if (apart) {
        // The grid repeats every eighth: the onsets folded onto one eighth, and the phases of one.
        const double eighth = beat / 2.0;
        const BeatOffsets offsets(first, last, eighth, [](const Onset&) { return 1.0; });
        for (int p = 0; p < (PHASES + 1) / 2; ++p) {
            const double phase = beat * p / PHASES;
            const double straight = offsets.near(phase, NEAR);
            for (double swing : SWINGS)
                best = std::max(best, straight + offsets.near(phase + sixteenth * (1.0 + swing), NEAR));
        }
    } else {
        for (int p = 0; p < PHASES; ++p) {
            const double phase = beat * p / PHASES;
            std::array<double, std::size(SWINGS)> sums{};
            for (const Onset* onset = first; onset != last; ++onset) {
                const double offset = pastBeat(onset->time, phase, beat);
                for (std::size_t s = 0; s < sums.size(); ++s)
                    sums[s] += onGrid(offset, beat, SWINGS[s], NEAR);
            }
            best = std::max(best, *std::max_element(sums.begin(), sums.end()));
        }
    }
    return best;
}

// Stretches of this many seconds take their own phase and swing when their onsets' share on a grid
// is counted.
constexpr double COVERAGE_SECONDS = 8.0;

// The share of onsets that lie on the sixteenths of `bpm`. Each stretch of a few seconds takes its
// own best phase and swing, so a tempo that is a hair off (the curve's estimate) still scores as
// well as it should.
double gridCoverage(const std::vector<Onset>& onsets, double bpm, int phases = 48) {
    double covered = 0.0;
    std::size_t first = 0;
    while (first < onsets.size()) {
        std::size_t last = first;
        while (last < onsets.size() && onsets[last].time < onsets[first].time + COVERAGE_SECONDS)
            ++last;
        covered += heldOnGrid(onsets.data() + first, onsets.data() + last, bpm, phases);
        first = last;
    }
    return onsets.empty() ? 0.0 : covered / static_cast<double>(onsets.size());
}

// Beats are compared over a few bars' worth of their multiples, whatever the tempo, so a slow
// candidate (whose multiples reach the strong bar lines sooner) gains nothing over the true one.
constexpr double SPAN_SECONDS = 4.0;
// The curve's self-similarity is summed in blocks this long, so any stretch of the song can be
// scored from the sums of its blocks.
constexpr double BLOCK_SECONDS = 2.0;

using Correlations = CurveSimilarity;

Correlations correlate(const std::vector<float>& flux, double framesPerSecond) {
    Correlations c;
    c.framesPerSecond = framesPerSecond;
    c.curve = centred(flux);
    const auto maxLag = static_cast<std::size_t>(std::ceil(SPAN_SECONDS * framesPerSecond)) + 2;
    c.lags = std::min(maxLag, c.curve.size());
    c.blockFrames =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(BLOCK_SECONDS * framesPerSecond)));
    const std::size_t count = (c.curve.size() + c.blockFrames - 1) / c.blockFrames;
    c.blocks.assign(count * c.lags, 0.0);
    const double* x = c.curve.data();
    for (std::size_t b = 0; b < count; ++b) {
        const std::size_t start = b * c.blockFrames, end = std::min(c.curve.size(), start + c.blockFrames);
        double* row = &c.blocks[b * c.lags];
        for (std::size_t lag = 1; lag < c.lags; ++lag) {
            double sum = 0.0;
            for (std::size_t i = std::max(start, lag); i < end; ++i)
                sum += x[i] * x[i - lag];
            row[lag] = sum;
        }
    }
    return c;
}

// How well a beat of `bpm` lines the curve up with itself: a beat that is right lines up at every
// multiple of itself alike.
double fitOf(const std::vector<double>& acf, double bpm, double framesPerSecond) {
    const double period = 60.0 / bpm * framesPerSecond;
    double fit = 0.0;
    int multiples = 0;
    for (double lag = period; lag <= SPAN_SECONDS * framesPerSecond; lag += period, ++multiples)
        fit += correlationAt(acf, lag);
    return fit / std::max(multiples, 1);
}

double preference(double bpm, const TempoSettings& settings) {
    const double octaves = std::log2(bpm / settings.preferredBpm) / settings.preferenceOctaves;
    return std::exp(-0.5 * octaves * octaves);
}

Tempo estimateFrom(const Correlations& c, const std::vector<double>& acf, double framesPerSecond,
                   const TempoSettings& settings) {
    Tempo tempo;
    if (acf.empty() || *std::max_element(acf.begin(), acf.end()) <= 0.0)
        return tempo;
    double best = 0.0;
    for (double bpm = settings.minBpm; bpm <= settings.maxBpm; bpm += 0.05) {
        const double fit = fitOf(acf, bpm, framesPerSecond) * preference(bpm, settings);
        if (fit > best) {
            best = fit;
            tempo.bpm = bpm;
        }
    }
    if (tempo.bpm <= 0.0)
        return tempo;

    // The phase: the comb of beats that collects the most of the curve.
    const std::vector<double>& curve = c.curve;
    const double period = 60.0 / tempo.bpm * framesPerSecond;
    const int phases = std::max(1, static_cast<int>(std::floor(period)));
    double bestSum = -1.0;
    for (int phase = 0; phase < phases; ++phase) {
        double sum = 0.0;
        for (double at = phase; at < static_cast<double>(curve.size()); at += period)
            sum += curve[static_cast<std::size_t>(at)];
        if (sum > bestSum) {
            bestSum = sum;
            tempo.firstBeat = phase / framesPerSecond;
        }
    }
    return tempo;
}

void alignToOnsets(Tempo& tempo, const std::vector<Onset>& onsets);

} // namespace

std::size_t CurveSimilarity::blockCount() const {
    return lags == 0 ? 0 : blocks.size() / lags;
}

std::vector<double> CurveSimilarity::over(std::size_t from, std::size_t to) const {
    std::vector<double> acf(lags, 0.0);
    const std::size_t start = from * blockFrames, end = std::min(curve.size(), to * blockFrames);
    for (std::size_t lag = 1; lag < lags; ++lag) {
        double sum = 0.0;
        for (std::size_t b = from; b < to; ++b)
            sum += blocks[b * lags + lag];
        const std::size_t first = std::max(start, lag);
        acf[lag] = end > first ? sum / static_cast<double>(end - first) : 0.0;
    }
    return acf;
}

std::vector<double> CurveSimilarity::whole() const {
    return over(0, blockCount());
}

CurveSimilarity TempoEstimator::Similarity(const std::vector<float>& flux, double framesPerSecond) {
    if (flux.size() < 16 || framesPerSecond <= 0.0)
        return {};
    return correlate(flux, framesPerSecond);
}

Tempo TempoEstimator::Estimate(const CurveSimilarity& similarity, const TempoSettings& settings) {
    if (similarity.empty())
        return {};
    return estimateFrom(similarity, similarity.whole(), similarity.framesPerSecond, settings);
}

Tempo TempoEstimator::Estimate(const std::vector<float>& flux, double framesPerSecond,
                               const TempoSettings& settings) {
    return Estimate(Similarity(flux, framesPerSecond), settings);
}

void TempoEstimator::AlignToOnsets(Tempo& tempo, const std::vector<Onset>& onsets) {
    if (tempo.bpm <= 0.0 || onsets.empty())
        return;
    alignToOnsets(tempo, onsets);
}

namespace {

// The grid drawn through the onsets on its beats by least squares, the nearer and heavier ones
// counting more: the search's tempo steps are a fortieth of a percent apart, and a grid half a
// step off drifts 10 ms in three minutes, more than the snap allows.
template <typename Weight>
void fitToBeats(Tempo& tempo, const std::vector<Onset>& onsets, const Weight& weight) {
    // The grid may move this little: the search found it already.
    constexpr double MOST_CHANGE = 0.002;
    for (double reach : {0.03, 0.015}) {
        const double beat = tempo.beatSeconds();
        double sw = 0.0, sn = 0.0, st = 0.0, snn = 0.0, snt = 0.0;
        for (const Onset& onset : onsets) {
            const double n = std::round((onset.time - tempo.firstBeat) / beat);
            const double distance = std::abs(onset.time - tempo.firstBeat - n * beat);
            if (distance > reach)
                continue;
            const double w = weight(onset) * (1.0 - distance / reach);
            sw += w;
            sn += w * n;
            st += w * onset.time;
            snn += w * n * n;
            snt += w * n * onset.time;
        }
        const double det = sw * snn - sn * sn;
        if (sw <= 0.0 || det <= 1e-9 * sw * snn)
            return;
        const double fitted = (sw * snt - sn * st) / det;
        if (std::abs(fitted / beat - 1.0) > MOST_CHANGE)
            return;
        tempo.bpm = 60.0 / fitted;
        tempo.firstBeat = pastBeat((st - fitted * sn) / sw, 0.0, fitted);
    }
}

void alignToOnsets(Tempo& tempo, const std::vector<Onset>& onsets) {
    if (tempo.bpm <= 0.0 || onsets.empty())
        return;
    // The curve's few seconds of lags pin the tempo to a tenth of a percent; the onsets of the
    // whole song pin it finer, and a grid a tenth of a percent off drifts by a sixteenth in a
    // few minutes.
    constexpr int TEMPO_STEPS = 12;
    constexpr double TEMPO_RANGE = 0.003;
    constexpr int PHASES = 100;
    constexpr double NEAR = 0.03;
    // A gallop or a dotted rhythm repeats every three eighths or every three quarters, which the
    // curve's self-similarity can take for the beat; the tempo whose grid holds the song's onsets
    // is the one they are played on. The other must hold clearly more to win: a coarser grid
    // always holds a little less.
    constexpr double CLEARLY_MORE = 0.15;
    constexpr double MIN_BPM = 60.0, MAX_BPM = 200.0;
    double estimate = tempo.bpm;
    double coverage = gridCoverage(onsets, estimate);
    for (double ratio : {1.5, 2.0 / 3.0}) {
        const double other = tempo.bpm * ratio;
        if (other < MIN_BPM || other > MAX_BPM)
            continue;
        const double held = gridCoverage(onsets, other);
        if (held > coverage + CLEARLY_MORE) {
            coverage = held;
            estimate = other;
        }
    }
    // Nearer onsets count more, so the phase settles on them rather than on a window's edge;
    // bass-heavy attacks count most.
    const auto weight = [](const Onset& onset) {
        return static_cast<double>(onset.strength * (1.0f - onset.pitch) * (1.0f - onset.pitch));
    };
    double bestSum = -1.0;
    for (int t = -TEMPO_STEPS; t <= TEMPO_STEPS; ++t) {
        const double bpm = estimate * (1.0 + TEMPO_RANGE * t / TEMPO_STEPS);
        const double beat = 60.0 / bpm;
        const BeatOffsets offsets(onsets.data(), onsets.data() + onsets.size(), beat, weight);
        for (int p = 0; p < PHASES; ++p) {
            const double phase = beat * p / PHASES;
            const double sum = offsets.near(phase, NEAR);
            if (sum > bestSum) {
                bestSum = sum;
                tempo.bpm = bpm;
                tempo.firstBeat = phase;
            }
        }
    }
    double beat = 60.0 / tempo.bpm;
    // The beats or the off-beat eighths between them: a grid half a beat off holds the same
    // sixteenths, and a clave or a comping rhythm can put as much of the song's weight on the
    // eighths between the beats as on the beats (a bossa nova's rim and bass do, by a hair either
    // way with the detector's resolution). The bar's first beat parts them: kick, bass and chord
    // land together there, so one beat of a right bar stands out over the rest. Of the two grids
    // the one whose beats hold the weight and whose heaviest beat is heavier wins.
    const double bar = 4.0 * beat;
    const BeatOffsets beats(onsets.data(), onsets.data() + onsets.size(), beat, weight);
    const BeatOffsets bars(onsets.data(), onsets.data() + onsets.size(), bar, weight);
    const auto score = [&](double phase) {
        double downbeat = 0.0;
        for (int b = 0; b < 4; ++b)
            downbeat = std::max(downbeat, bars.near(phase + beat * b, NEAR));
        return beats.near(phase, NEAR) * downbeat;
    };
    const double between = pastBeat(tempo.firstBeat + beat / 2.0, 0.0, beat);
    if (score(between) > score(tempo.firstBeat))
        tempo.firstBeat = between;
    fitToBeats(tempo, onsets, weight);
    beat = 60.0 / tempo.bpm;
    // The swing: where the onsets between the eighths fall on the fitted grid.
    constexpr double SWING_NEAR = 0.012;
    std::vector<double> held;
    for (int percent = 0; percent <= 45; ++percent) {
        const double swing = percent / 100.0;
        double sum = 0.0;
        for (const Onset& onset : onsets) {
            const double offset = std::fmod(onset.time - tempo.firstBeat + beat * 1e6, beat / 2.0);
            sum += std::max(0.0, 1.0 - std::abs(offset - beat / 4.0 * (1.0 + swing)) / SWING_NEAR);
        }
        held.push_back(sum);
    }
    // Straight unless a swing holds clearly more of the onsets between the eighths, and enough of
    // them to be a groove rather than a few stray attacks.
    const auto most = std::max_element(held.begin(), held.end());
    tempo.swing = *most > 1.5 * held.front() && *most >= 0.05 * static_cast<double>(onsets.size())
                      ? static_cast<double>(most - held.begin()) / 100.0
                      : 0.0;
}

} // namespace

const Tempo& TempoMap::at(double seconds) const {
    static const Tempo none;
    return segments.empty() ? none : segments[segmentAt(seconds)].tempo;
}

std::size_t TempoMap::segmentAt(double seconds) const {
    std::size_t i = 0;
    while (i + 1 < segments.size() && segments[i + 1].from <= seconds)
        ++i;
    return i;
}

namespace {

// The tempo windows: each scores every tempo over a few bars, hopping a block at a time.
constexpr std::size_t WINDOW_BLOCKS = 6;
constexpr double PATH_STEP_BPM = 0.5;
// What a change of tempo costs the path, in windows' worth of best fits: the music must keep to
// the new tempo for several windows to be followed there.
constexpr double CHANGE_COST = 1.5;
// The share of a stretch's onsets more that its own grid must hold than the grid before it.
constexpr double CLEARLY_CHANGED = 0.1;
// Tempos this near each other are one (the windows' estimates wander by a little).
constexpr double SAME_TEMPO = 0.03;

// The tempo of each window along the path that changes tempo least for the best fits.
std::vector<double> tempoPath(const Correlations& c, double framesPerSecond, const TempoSettings& settings) {
    const std::size_t blocks = c.blockCount();
    if (blocks < 2 * WINDOW_BLOCKS)
        return {};
    const std::size_t windows = blocks - WINDOW_BLOCKS + 1;
    std::vector<double> tempos, preferred;
    for (double bpm = settings.minBpm; bpm <= settings.maxBpm; bpm += PATH_STEP_BPM) {
        tempos.push_back(bpm);
        preferred.push_back(preference(bpm, settings));
    }
    const std::size_t states = tempos.size();
    std::vector<double> score(states, 0.0), next(states), fit(states);
    std::vector<int> from(windows * states, 0);
    for (std::size_t w = 0; w < windows; ++w) {
        const std::vector<double> acf = c.over(w, w + WINDOW_BLOCKS);
        double most = 0.0;
        for (std::size_t s = 0; s < states; ++s) {
            fit[s] = std::max(0.0, fitOf(acf, tempos[s], framesPerSecond) * preferred[s]);
            most = std::max(most, fit[s]);
        }
        const auto best =
            static_cast<std::size_t>(std::max_element(score.begin(), score.end()) - score.begin());
        for (std::size_t s = 0; s < states; ++s) {
            // A neighbouring tempo is the same one, read a hair differently.
            std::size_t came = s;
            for (std::size_t n = s > 0 ? s - 1 : 0; n <= std::min(states - 1, s + 1); ++n)
                if (score[n] > score[came])
                    came = n;
            double total = score[came];
            if (w > 0 && score[best] - CHANGE_COST > total) {
                total = score[best] - CHANGE_COST;
                came = best;
            }
            next[s] = total + (most > 0.0 ? fit[s] / most : 0.0);
            from[w * states + s] = static_cast<int>(came);
        }
        score.swap(next);
    }
    std::vector<double> path(windows);
    auto s = static_cast<std::size_t>(std::max_element(score.begin(), score.end()) - score.begin());
    for (std::size_t w = windows; w-- > 0;) {
        path[w] = tempos[s];
        s = static_cast<std::size_t>(from[w * states + s]);
    }
    return path;
}

// Whether two tempos are one beat read at another octave: the grid of the faster holds the other's
// sixteenths, which a window's misreading often gives and which charts the same notes. A change by
// three halves or two thirds is a stretch of its own: only every third sixteenth of one is one of
// the other's, and whether the music changed or the windows misread a gallop is for the onsets on
// each grid to tell.
bool related(double a, double b) {
    for (double ratio : {1.0, 2.0, 0.5})
        if (std::abs(b / (a * ratio) - 1.0) <= SAME_TEMPO)
            return true;
    return false;
}

// How much of the onsets in [from, to) lies on the beats of `tempo`, nearer and bass-heavier ones
// counting more: two tempos whose sixteenths hold the same onsets (four beats of one are three of
// the other's sixteenths apart) still part on where the kicks fall.
double heldBy(const std::vector<Onset>& onsets, double from, double to, const Tempo& tempo) {
    constexpr double NEAR = 0.03;
    const double beat = tempo.beatSeconds();
    double sum = 0.0;
    for (const Onset& onset : onsets)
        if (onset.time >= from && onset.time < to) {
            const double offset = pastBeat(onset.time, tempo.firstBeat, beat);
            const double distance = std::min(offset, beat - offset);
            if (distance <= NEAR)
                sum += (1.0 - distance / NEAR) * onset.strength * (1.0f - onset.pitch) * (1.0f - onset.pitch);
        }
    return sum;
}

// How well the sixteenths of `tempo` explain the onsets in [from, to): an onset on one of them
// counts for how unlikely that is by chance (more for a coarser grid), one off them against it,
// louder onsets counting more. Two tempos three halves apart share every third sixteenth of the
// faster one; the onsets on the others tell which tempo plays.
double explainedBy(const std::vector<Onset>& onsets, double from, double to, const Tempo& tempo) {
    constexpr double NEAR = 0.015;
    const double sixteenth = tempo.beatSeconds() / 4.0;
    const double hit = std::log(sixteenth / (2.0 * NEAR)), missed = std::log(0.1);
    double sum = 0.0;
    auto onset = std::lower_bound(onsets.begin(), onsets.end(), from,
                                  [](const Onset& o, double at) { return o.time < at; });
    for (; onset != onsets.end() && onset->time < to; ++onset) {
        const auto step = static_cast<long>(std::floor((onset->time - tempo.firstBeat) / sixteenth));
        double nearest = NEAR * 2.0;
        for (long k = step - 1; k <= step + 2; ++k)
            nearest = std::min(nearest, std::abs(tempo.stepTime(k) - onset->time));
        sum += onset->strength * (nearest <= NEAR ? hit : missed);
    }
    return sum;
}

// A stretch of the windows' path: a window index range and the tempos of its windows.
struct Stretch {
    std::size_t first, last;
    std::vector<double> tempos;
    double tempo() const {
        std::vector<double> sorted = tempos;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// A stretch of the song at three halves, two thirds or twice its path's tempo is parted from it:
// the windows' self-similarity barely tells those tempos apart in busy music (one and a half beats
// line a curve of sixteenths up with itself almost as well as one), the onsets on each grid do;
// half the tempo is never parted, its grid holds nothing the faster one misses. Each
// stretch takes the run of a few seconds' spans in which the other grid holds clearly more onsets
// than its own by the most. `startOf(k)` and `endOf(k)` are the seconds stretch k spans, and
// `windowAt` the first window of a stretch starting at a time.
template <typename Start, typename End, typename Window>
void partByRatio(std::vector<Stretch>& stretches, const std::vector<Onset>& onsets, const Start& startOf,
                 const End& endOf, const Window& windowAt, const TempoSettings& settings) {
    // A run must hold at least this many spans, so a fill or a break is no change.
    constexpr std::size_t LEAST_SPANS = 2;
    std::vector<Stretch> parted;
    for (std::size_t k = 0; k < stretches.size(); ++k) {
        const Stretch& stretch = stretches[k];
        const double from = startOf(k), to = endOf(k), tempo = stretch.tempo();
        const auto spans = static_cast<std::size_t>(std::floor((to - from) / COVERAGE_SECONDS));
        const auto onsetAt = [&](double t) {
            return onsets.data() + (std::lower_bound(onsets.begin(), onsets.end(), t,
                                                     [](const Onset& o, double at) { return o.time < at; }) -
                                    onsets.begin());
        };
        const auto spanStart = [&](std::size_t i) { return i >= spans ? to : from + COVERAGE_SECONDS * i; };
        double bestGain = 0.0, bestRatio = 1.0;
        std::size_t bestFrom = 0, bestTo = 0;
        std::vector<double> own(spans);
        for (std::size_t i = 0; i < spans; ++i)
            own[i] = heldOnGrid(onsetAt(spanStart(i)), onsetAt(spanStart(i + 1)), tempo);
        for (double ratio : {1.5, 2.0 / 3.0, 2.0}) {
            if (tempo * ratio < settings.minBpm || tempo * ratio > settings.maxBpm)
                continue;
            // The run of spans with the most gain, each span's gain the onsets the other grid holds
            // over its own, less the clear margin a change must show.
            double sum = 0.0;
            std::size_t runFrom = 0;
            for (std::size_t i = 0; i < spans; ++i) {
                const Onset* first = onsetAt(spanStart(i));
                const Onset* last = onsetAt(spanStart(i + 1));
                const double gain = heldOnGrid(first, last, tempo * ratio) - own[i] -
                                    CLEARLY_CHANGED * static_cast<double>(last - first);
                if (sum <= 0.0) {
                    sum = 0.0;
                    runFrom = i;
                }
                sum += gain;
                if (sum > bestGain && i + 1 - runFrom >= LEAST_SPANS) {
                    bestGain = sum;
                    bestRatio = ratio;
                    bestFrom = runFrom;
                    bestTo = i + 1;
                }
            }
        }
        if (bestGain <= 0.0) {
            parted.push_back(stretch);
            continue;
        }
        const std::size_t runFirst =
            bestFrom == 0 ? stretch.first : std::max(stretch.first + 1, windowAt(spanStart(bestFrom)));
        const std::size_t runLast =
            bestTo >= spans ? stretch.last : std::min(stretch.last, windowAt(spanStart(bestTo))) - 1;
        if (runFirst > runLast || runFirst > stretch.last) {
            parted.push_back(stretch);
            continue;
        }
        if (runFirst > stretch.first)
            parted.push_back({stretch.first, runFirst - 1, stretch.tempos});
        parted.push_back({runFirst, runLast, std::vector<double>(runLast - runFirst + 1, tempo * bestRatio)});
        if (runLast < stretch.last)
            parted.push_back({runLast + 1, stretch.last, stretch.tempos});
    }
    stretches.swap(parted);
}

// The share of onsets within a few milliseconds of a sixteenth of the map's grid that holds them.
double heldByMap(const TempoMap& map, const std::vector<Onset>& onsets) {
    constexpr double NEAR = 0.015;
    std::size_t held = 0;
    for (const Onset& onset : onsets) {
        const Tempo& tempo = map.at(onset.time);
        const double sixteenth = tempo.beatSeconds() / 4.0;
        const auto step = static_cast<long>(std::floor((onset.time - tempo.firstBeat) / sixteenth));
        for (long s = step - 1; s <= step + 2; ++s)
            if (std::abs(tempo.stepTime(s) - onset.time) <= NEAR) {
                ++held;
                break;
            }
    }
    return onsets.empty() ? 0.0 : static_cast<double>(held) / static_cast<double>(onsets.size());
}

// A band that rushes and drags drifts off any one grid by a sixteenth within a minute. The beats
// of each segment are followed one by one (each moved part of the way to the weighted attacks
// around it, its period with it), and when grids of four bars each through those beats hold
// clearly more of the onsets than the segments' own, the map takes them. Twice the margin a
// tempo change needs: grids that bend every few bars catch a tenth more of a steady song's
// attacks where its instruments lean ahead of the beat or behind it.
void followDrift(TempoMap& map, const std::vector<Onset>& onsets, double songEnd) {
    constexpr double DRIFT_HOLDS_MORE = 2.0 * CLEARLY_CHANGED;
    constexpr double REACH = 0.04;
    constexpr double PHASE_PULL = 0.5, PERIOD_PULL = 0.1;
    constexpr std::size_t PIECE_BEATS = 16;
    const auto weight = [](const Onset& onset) {
        return static_cast<double>(onset.strength * (1.0f - onset.pitch) * (1.0f - onset.pitch));
    };
    TempoMap followed;
    for (std::size_t k = 0; k < map.segments.size(); ++k) {
        const Tempo& tempo = map.segments[k].tempo;
        const double from = map.segments[k].from;
        const double to = k + 1 < map.segments.size() ? map.segments[k + 1].from : songEnd;
        double period = tempo.beatSeconds();
        if (period <= 0.0)
            return;
        std::vector<double> beats;
        for (double t = tempo.firstBeat + period * std::ceil((from - tempo.firstBeat) / period - 1e-9);
             t < to - 1e-9; t += period) {
            auto onset = std::lower_bound(onsets.begin(), onsets.end(), t - REACH,
                                          [](const Onset& o, double at) { return o.time < at; });
            double sw = 0.0, swe = 0.0;
            for (; onset != onsets.end() && onset->time <= t + REACH; ++onset) {
                const double w = weight(*onset) * (1.0 - std::abs(onset->time - t) / REACH);
                sw += w;
                swe += w * (onset->time - t);
            }
            if (sw > 0.0) {
                const double error = swe / sw;
                t += PHASE_PULL * error;
                period += PERIOD_PULL * error;
            }
            beats.push_back(t);
        }
        // Grids of a few bars through the followed beats, the last one to the segment's end.
        for (std::size_t b = 0; b < beats.size(); b += PIECE_BEATS) {
            const std::size_t end = std::min(beats.size() - 1, b + PIECE_BEATS);
            Tempo piece = tempo;
            if (end > b)
                piece.bpm = 60.0 * static_cast<double>(end - b) / (beats[end] - beats[b]);
            piece.firstBeat = beats[b];
            const double start = followed.segments.empty() ? 0.0 : beats[b];
            if (followed.segments.empty())
                piece.firstBeat = pastBeat(beats[b], 0.0, piece.beatSeconds());
            if (end == b && !followed.segments.empty())
                break;
            followed.segments.push_back({start, piece});
        }
    }
    if (followed.segments.size() > map.segments.size() &&
        heldByMap(followed, onsets) >= heldByMap(map, onsets) + DRIFT_HOLDS_MORE)
        map = std::move(followed);
}

std::vector<Onset> onsetsIn(const std::vector<Onset>& onsets, double from, double to) {
    std::vector<Onset> in;
    for (const Onset& onset : onsets)
        if (onset.time >= from && onset.time < to)
            in.push_back(onset);
    return in;
}

} // namespace

TempoMap TempoEstimator::Track(const std::vector<float>& flux, double framesPerSecond,
                               const std::vector<Onset>& onsets, double bpm, const TempoSettings& settings) {
    const CurveSimilarity similarity = Similarity(flux, framesPerSecond);
    return Track(similarity, Estimate(similarity, settings), onsets, bpm, settings);
}

TempoMap TempoEstimator::Track(const CurveSimilarity& similarity, const Tempo& estimate,
                               const std::vector<Onset>& onsets, double bpm, const TempoSettings& settings) {
    TempoMap map;
    const double framesPerSecond = similarity.framesPerSecond;
    Tempo whole = estimate;
    if (bpm > 0.0)
        whole.bpm = bpm;
    std::vector<double> path;
    if (bpm <= 0.0 && whole.bpm > 0.0)
        path = tempoPath(similarity, framesPerSecond, settings);
    // The stretches of the path; a stretch at a tempo related to the one before is the same stretch.
    std::vector<Stretch> stretches;
    for (std::size_t w = 0; w < path.size(); ++w) {
        if (!stretches.empty()) {
            Stretch& open = stretches.back();
            std::vector<double> sorted = open.tempos;
            std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2),
                             sorted.end());
            if (related(sorted[sorted.size() / 2], path[w])) {
                open.last = w;
                open.tempos.push_back(path[w]);
                continue;
            }
        }
        stretches.push_back({w, w, {path[w]}});
    }
    // Each stretch is fitted on its own, away from its edges, where the windows still straddle the
    // change. A stretch whose onsets the grid before it holds about as well is no change (the
    // curve's self-similarity can prefer another reading of the same beat for a while).
    const CurveSimilarity& c = similarity;
    const double block = static_cast<double>(c.blockFrames) / framesPerSecond;
    const double songEnd = static_cast<double>(c.curve.size()) / framesPerSecond;
    const double reach = block * static_cast<double>(WINDOW_BLOCKS) / 2.0;
    if (!stretches.empty()) {
        const auto startOf = [&](std::size_t k) {
            return k == 0 ? 0.0 : block * static_cast<double>(stretches[k].first) + reach;
        };
        const auto endOf = [&](std::size_t k) { return k + 1 < stretches.size() ? startOf(k + 1) : songEnd; };
        const auto windowAt = [&](double seconds) {
            return static_cast<std::size_t>(
                std::clamp(std::lround((seconds - reach) / block), 1L, static_cast<long>(path.size()) - 1));
        };
        partByRatio(stretches, onsets, startOf, endOf, windowAt, settings);
    }
    while (stretches.size() > 1) {
        map.segments.clear();
        std::vector<double> changes;
        for (std::size_t k = 1; k < stretches.size(); ++k)
            changes.push_back(block * static_cast<double>(stretches[k].first) + reach);
        std::size_t noChange = 0;
        for (std::size_t k = 0; k < stretches.size() && noChange == 0; ++k) {
            const double from = k == 0 ? 0.0 : changes[k - 1];
            const double to = k + 1 < stretches.size() ? changes[k] : songEnd;
            const double innerFrom = k == 0 ? 0.0 : from + reach;
            const double innerTo = k + 1 < stretches.size() ? to - reach : songEnd;
            auto firstBlock = static_cast<std::size_t>(std::ceil(innerFrom / block));
            auto lastBlock = std::min(c.blockCount(), static_cast<std::size_t>(std::floor(innerTo / block)));
            if (lastBlock < firstBlock + 2) {
                firstBlock = static_cast<std::size_t>(std::floor(from / block));
                lastBlock = std::min(c.blockCount(), static_cast<std::size_t>(std::ceil(to / block)));
            }
            const std::vector<double> acf = c.over(firstBlock, lastBlock);
            std::vector<double> tempos = stretches[k].tempos;
            std::nth_element(tempos.begin(), tempos.begin() + static_cast<long>(tempos.size() / 2),
                             tempos.end());
            const double rough = tempos[tempos.size() / 2];
            Tempo tempo;
            double best = 0.0;
            for (double b = rough * (1.0 - SAME_TEMPO); b <= rough * (1.0 + SAME_TEMPO); b += 0.05) {
                const double fit = fitOf(acf, b, framesPerSecond);
                if (fit > best) {
                    best = fit;
                    tempo.bpm = b;
                }
            }
            if (tempo.bpm <= 0.0)
                tempo.bpm = rough;
            const std::vector<Onset> inner = onsetsIn(onsets, innerFrom, innerTo);
            // A later tempo reads at the slower of two octaves when the faster holds no clearly
            // more of its onsets (as a change must) and the slower's sixteenths hold clearly more
            // than its eighths, so the music plays them: the windows' taste for a tempo a dancer
            // would tap says nothing of how it follows the tempo before, and a grid of twice the
            // sixteenths the music has snaps stray attacks.
            if (k > 0) {
                const double own = gridCoverage(inner, tempo.bpm, 0);
                const double slower = gridCoverage(inner, tempo.bpm / 2.0, 0);
                if (tempo.bpm / 2.0 >= settings.minBpm && slower > own - CLEARLY_CHANGED &&
                    slower > gridCoverage(inner, tempo.bpm / 4.0, 0) + CLEARLY_CHANGED)
                    tempo.bpm /= 2.0;
            }
            alignToOnsets(tempo, inner);
            if (k > 0 && gridCoverage(inner, tempo.bpm) <
                             gridCoverage(inner, map.segments.back().tempo.bpm) + CLEARLY_CHANGED)
                noChange = k;
            map.segments.push_back({from, tempo});
        }
        if (noChange == 0)
            break;
        // The grid before holds the stretch as well as its own: it goes on at the tempo before.
        Stretch& before = stretches[noChange - 1];
        before.last = stretches[noChange].last;
        before.tempos.insert(before.tempos.end(), stretches[noChange].tempos.size(), before.tempo());
        stretches.erase(stretches.begin() + static_cast<long>(noChange));
    }
    if (stretches.size() <= 1) {
        AlignToOnsets(whole, onsets);
        map.segments = {TempoSegment{0.0, whole}};
        if (bpm <= 0.0)
            followDrift(map, onsets, songEnd);
        return map;
    }

    // Each change is put on the beat of the new tempo that best parts the two grids.
    constexpr double SEARCH_SECONDS = 8.0;
    // What the sixteenths' account of the onsets counts beside the beats' (a loud onset's share of
    // either is about alike then).
    constexpr double SIXTEENTHS_SHARE = 0.1;
    for (std::size_t k = 1; k < map.segments.size(); ++k) {
        const Tempo& before = map.segments[k - 1].tempo;
        TempoSegment& after = map.segments[k];
        const double rough = after.from, beat = after.tempo.beatSeconds();
        const double lo = std::max(map.segments[k - 1].from, rough - SEARCH_SECONDS);
        const double hi = k + 1 < map.segments.size() ? map.segments[k + 1].from : songEnd;
        double bestAt = rough, bestHeld = 0.0;
        bool found = false;
        const double firstCandidate =
            after.tempo.firstBeat + beat * std::ceil((lo - after.tempo.firstBeat) / beat);
        for (double at = firstCandidate; at < std::min(hi, rough + SEARCH_SECONDS); at += beat) {
            // The bass-heavy onsets on each tempo's beats, and every onset on its sixteenths: a tempo
            // three halves of the other puts a beat of its own between two of the other's, where
            // the other's sixteenths still hold the music.
            const double end = std::min(hi, rough + SEARCH_SECONDS);
            const double held = heldBy(onsets, lo, at, before) + heldBy(onsets, at, end, after.tempo) +
                                SIXTEENTHS_SHARE * (explainedBy(onsets, lo, at, before) +
                                                    explainedBy(onsets, at, end, after.tempo));
            // Of equal fits the latest: a silence between the tempos belongs to the one before. An
            // onset on the beats of both grids (the last beat of one tempo is often the first of
            // the next) belongs to the new one: a later change must hold clearly more to pass it.
            constexpr double ON_THE_BEAT = 0.03;
            const double passed =
                !found ? 0.0 : heldBy(onsets, bestAt - ON_THE_BEAT, bestAt + ON_THE_BEAT, after.tempo);
            if (!found || held >= bestHeld + 0.5 * passed) {
                bestHeld = held;
                bestAt = at;
                found = true;
            }
        }
        after.from = bestAt;
        after.tempo.firstBeat = bestAt;
    }
    followDrift(map, onsets, songEnd);
    return map;
}
