#include "analysis/TempoEstimator.h"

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
