#include "analysis/TempoEstimator.h"

#include "analysis/OnsetDetector.h"

#include <algorithm>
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
    const double estimate = tempo.bpm;
    double bestSum = -1.0;
    for (int t = -TEMPO_STEPS; t <= TEMPO_STEPS; ++t) {
        const double bpm = estimate * (1.0 + TEMPO_RANGE * t / TEMPO_STEPS);
        const double beat = 60.0 / bpm;
        for (int p = 0; p < PHASES; ++p) {
            const double phase = beat * p / PHASES;
            double sum = 0.0;
            for (const Onset& onset : onsets) {
                const double offset = std::fmod(onset.time - phase + beat * 1e6, beat);
                const double distance = std::min(offset, beat - offset);
                // Nearer onsets count more, so the phase settles on them rather than on a window's
                // edge; bass-heavy attacks count most.
                if (distance <= NEAR)
                    sum += (1.0 - distance / NEAR) * onset.strength * (1.0f - onset.pitch) *
                           (1.0f - onset.pitch);
            }
            if (sum > bestSum) {
                bestSum = sum;
                tempo.bpm = bpm;
                tempo.firstBeat = phase;
            }
        }
    }
}
