#pragma once
// How far presses land from their notes: the figures the run report, the
// result popups and the calibration show. Errors are signed milliseconds,
// press time minus note time on the music's clock (positive: late).
#include <array>
#include <cstdint>
#include <vector>

struct HitErrorStats {
    std::int32_t count = 0;
    double meanMs = 0.0;
    // Standard deviation around the mean (population form); 0 below two presses.
    double stdMs = 0.0;
};

HitErrorStats hitErrorStats(const std::vector<float>& errorsMs);

// Share of the notes played well, as a percentage: each judged press counts
// Sick 1, Good 0.75, Bad 0.5, Shit 0.25, and every miss 0. 0 with nothing to count.
double accuracyPercent(std::int32_t sick, std::int32_t good, std::int32_t bad, std::int32_t shit,
                       std::int32_t misses);

// A small histogram of errors for the result popups: HISTOGRAM_BINS bins of
// HISTOGRAM_BIN_MS from -HISTOGRAM_REACH_MS to +HISTOGRAM_REACH_MS; errors
// beyond fall in the outer bins.
constexpr int HISTOGRAM_BINS = 10;
constexpr double HISTOGRAM_REACH_MS = 50.0;
constexpr double HISTOGRAM_BIN_MS = 2.0 * HISTOGRAM_REACH_MS / HISTOGRAM_BINS;
std::array<std::int32_t, HISTOGRAM_BINS> hitErrorHistogram(const std::vector<float>& errorsMs);

// Calibration: taps further than this from the median tap missed the beat they
// were meant for (a stumble, a double tap) and are left out of the mean.
constexpr double CALIBRATION_OUTLIER_MS = 60.0;
// The mean and spread of the taps that remain once the outliers are left out.
HitErrorStats calibrationStats(const std::vector<float>& tapErrorsMs);
