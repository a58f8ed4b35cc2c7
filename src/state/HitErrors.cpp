/*
 * Turns lists of signed press errors into summary figures. Calibration first drops the taps far
 * from the median, then hands the rest to the same mean and spread calculation that ordinary runs
 * use. Empty input gives zeros throughout, so no division by zero occurs.
 */
#include "state/HitErrors.h"

#include <algorithm>
#include <cmath>

HitErrorStats hitErrorStats(const std::vector<float>& errorsMs) {
    HitErrorStats stats;
    stats.count = static_cast<std::int32_t>(errorsMs.size());
    if (errorsMs.empty())
        return stats;
    double sum = 0.0;
    for (const float e : errorsMs)
        sum += e;
    stats.meanMs = sum / static_cast<double>(errorsMs.size());
    double squares = 0.0;
    for (const float e : errorsMs)
        squares += (e - stats.meanMs) * (e - stats.meanMs);
    // Errors 10 and 20 give mean 15, squares 50 and deviation sqrt(50 / 2) = 5.
    stats.stdMs = errorsMs.size() > 1 ? std::sqrt(squares / static_cast<double>(errorsMs.size())) : 0.0;
    return stats;
}

double accuracyPercent(std::int32_t sick, std::int32_t good, std::int32_t bad, std::int32_t shit,
                       std::int32_t misses) {
    const std::int32_t counted = sick + good + bad + shit + misses;
    if (counted <= 0)
        return 0.0;
    // Two sick, one good and one miss make 2.75 points of 4, or 68.75 percent.
    const double points = sick + 0.75 * good + 0.5 * bad + 0.25 * shit;
    return 100.0 * points / counted;
}

std::array<std::int32_t, HISTOGRAM_BINS> hitErrorHistogram(const std::vector<float>& errorsMs) {
    std::array<std::int32_t, HISTOGRAM_BINS> bins{};
    for (const float e : errorsMs) {
        // -50 lands in bin 0 and 0 in bin 5; exactly +50 computes bin 10, which the clamp puts in
        // bin 9.
        const int bin = static_cast<int>(std::floor((e + HISTOGRAM_REACH_MS) / HISTOGRAM_BIN_MS));
        ++bins[static_cast<std::size_t>(std::clamp(bin, 0, HISTOGRAM_BINS - 1))];
    }
    return bins;
}

HitErrorStats calibrationStats(const std::vector<float>& tapErrorsMs) {
    if (tapErrorsMs.empty())
        return {};
    std::vector<float> sorted = tapErrorsMs;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 == 1 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
    std::vector<float> kept;
    for (const float e : tapErrorsMs) {
        // The limit is inclusive. Taps 0 and 200 have median 100 and both are dropped, so the
        // count can be 0 for non-empty input.
        if (std::abs(e - median) <= CALIBRATION_OUTLIER_MS)
            kept.push_back(e);
    }
    return hitErrorStats(kept);
}
