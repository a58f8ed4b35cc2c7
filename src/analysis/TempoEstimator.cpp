#include "analysis/TempoEstimator.h"

#include "analysis/OnsetDetector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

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

// The share of onsets that lie on the sixteenths of `bpm`. Each stretch of a few seconds takes its
// own best phase and swing, so a tempo that is a hair off (the curve's estimate) still scores as
// well as it should.
double gridCoverage(const std::vector<Onset>& onsets, double bpm) {
    constexpr double STRETCH_SECONDS = 8.0;
    constexpr int PHASES = 48;
    constexpr double NEAR = 0.02;
    const double beat = 60.0 / bpm;
    double covered = 0.0;
    std::size_t first = 0;
    while (first < onsets.size()) {
        std::size_t last = first;
        while (last < onsets.size() && onsets[last].time < onsets[first].time + STRETCH_SECONDS)
            ++last;
        double best = 0.0;
        for (int p = 0; p < PHASES; ++p) {
            const double phase = beat * p / PHASES;
            std::array<double, std::size(SWINGS)> sums{};
            for (std::size_t i = first; i < last; ++i) {
                const double offset = pastBeat(onsets[i].time, phase, beat);
                for (std::size_t s = 0; s < sums.size(); ++s)
                    sums[s] += onGrid(offset, beat, SWINGS[s], NEAR);
            }
            best = std::max(best, *std::max_element(sums.begin(), sums.end()));
        }
        covered += best;
        first = last;
    }
    return onsets.empty() ? 0.0 : covered / static_cast<double>(onsets.size());
}

} // namespace

Tempo TempoEstimator::Estimate(const std::vector<float>& flux, double framesPerSecond,
                               const TempoSettings& settings) {
    Tempo tempo;
    if (flux.size() < 16 || framesPerSecond <= 0.0)
        return tempo;
    const std::vector<double> curve = centred(flux);
    // Beats are compared over a few bars' worth of their multiples, whatever the tempo, so a slow
    // candidate (whose multiples reach the strong bar lines sooner) gains nothing over the true one.
    constexpr double SPAN_SECONDS = 4.0;
    const auto maxLag = static_cast<std::size_t>(std::ceil(SPAN_SECONDS * framesPerSecond)) + 2;
    std::vector<double> acf(std::min(maxLag, curve.size()), 0.0);
    for (std::size_t lag = 1; lag < acf.size(); ++lag) {
        double sum = 0.0;
        for (std::size_t i = lag; i < curve.size(); ++i)
            sum += curve[i] * curve[i - lag];
        acf[lag] = sum / static_cast<double>(curve.size() - lag);
    }
    if (*std::max_element(acf.begin(), acf.end()) <= 0.0)
        return tempo;

    // A beat that is right lines up at every multiple of itself alike.
    double best = 0.0;
    for (double bpm = settings.minBpm; bpm <= settings.maxBpm; bpm += 0.05) {
        const double period = 60.0 / bpm * framesPerSecond;
        double fit = 0.0;
        int multiples = 0;
        for (double lag = period; lag <= SPAN_SECONDS * framesPerSecond; lag += period, ++multiples)
            fit += correlationAt(acf, lag);
        fit /= std::max(multiples, 1);
        const double octaves = std::log2(bpm / settings.preferredBpm) / settings.preferenceOctaves;
        fit *= std::exp(-0.5 * octaves * octaves);
        if (fit > best) {
            best = fit;
            tempo.bpm = bpm;
        }
    }
    if (tempo.bpm <= 0.0)
        return tempo;

    // The phase: the comb of beats that collects the most of the curve.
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

void TempoEstimator::AlignToOnsets(Tempo& tempo, const std::vector<Onset>& onsets) {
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
    std::vector<double> weights;
    for (const Onset& onset : onsets)
        weights.push_back(onset.strength * (1.0f - onset.pitch) * (1.0f - onset.pitch));
    double bestSum = -1.0;
    for (int t = -TEMPO_STEPS; t <= TEMPO_STEPS; ++t) {
        const double bpm = estimate * (1.0 + TEMPO_RANGE * t / TEMPO_STEPS);
        const double beat = 60.0 / bpm;
        for (int p = 0; p < PHASES; ++p) {
            const double phase = beat * p / PHASES;
            double sum = 0.0;
            for (std::size_t i = 0; i < onsets.size(); ++i) {
                const double offset = pastBeat(onsets[i].time, phase, beat);
                const double distance = std::min(offset, beat - offset);
                if (distance <= NEAR)
                    sum += (1.0 - distance / NEAR) * weights[i];
            }
            if (sum > bestSum) {
                bestSum = sum;
                tempo.bpm = bpm;
                tempo.firstBeat = phase;
            }
        }
    }
    // The swing: where the onsets between the eighths fall on the fitted grid.
    constexpr double SWING_NEAR = 0.012;
    const double beat = 60.0 / tempo.bpm;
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
