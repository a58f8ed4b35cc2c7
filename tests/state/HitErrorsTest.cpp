#include "state/HitErrors.h"

#include <gtest/gtest.h>

namespace {

TEST(HitErrors, MeanAndSpreadOfSignedErrors) {
    const HitErrorStats stats = hitErrorStats({-25, -15, -7, 0, 4, 9, 15, 25});
    EXPECT_EQ(stats.count, 8);
    EXPECT_DOUBLE_EQ(stats.meanMs, 0.75);
    EXPECT_NEAR(stats.stdMs, 15.1719, 1e-4);
    EXPECT_DOUBLE_EQ(hitErrorStats({12}).stdMs, 0.0);
    EXPECT_EQ(hitErrorStats({}).count, 0);
}

// The run report prints the spread to the last bit, and a phone's must match the x86-64 one's. Summed
// with a fused multiply-add (what 64-bit Arm does unless told not to), these three give
// 1.657307071322481 instead.
TEST(HitErrors, TheSpreadRoundsEachStepAsOnEveryProcessor) {
    EXPECT_EQ(hitErrorStats({-3.7f, -2.3f, 0.3f}).stdMs, 1.6573070713224807);
}

TEST(HitErrors, AccuracyWeighsJudgementsAndCountsMissesAsNothing) {
    struct Case {
        int sick, good, bad, shit, misses;
        double percent;
    };
    for (const Case c : {Case{10, 0, 0, 0, 0, 100.0}, Case{0, 4, 0, 0, 0, 75.0}, Case{1, 1, 1, 1, 0, 62.5},
                         Case{3, 0, 0, 0, 1, 75.0}, Case{0, 0, 0, 0, 5, 0.0}, Case{0, 0, 0, 0, 0, 0.0}}) {
        EXPECT_DOUBLE_EQ(accuracyPercent(c.sick, c.good, c.bad, c.shit, c.misses), c.percent)
            << c.sick << " " << c.good << " " << c.bad << " " << c.shit << " " << c.misses;
    }
}

TEST(HitErrors, HistogramBinsTenMillisecondsWideWithTheOutermostCatchingTheRest) {
    const auto bins = hitErrorHistogram({-400, -50, -40.5f, -0.1f, 0, 9.9f, 10, 49.9f, 50, 300});
    const std::array<std::int32_t, HISTOGRAM_BINS> expected{3, 0, 0, 0, 1, 2, 1, 0, 0, 3};
    EXPECT_EQ(bins, expected);
}

TEST(HitErrors, CalibrationLeavesOutTapsThatMissedTheirBeat) {
    std::vector<float> taps;
    for (int i = 0; i < 16; ++i)
        taps.push_back(30.0f + static_cast<float>(i % 5) - 2.0f);
    taps.push_back(-470.0f); // a tap on the previous beat
    taps.push_back(150.0f);  // a stumble
    const HitErrorStats stats = calibrationStats(taps);
    EXPECT_EQ(stats.count, 16);
    EXPECT_NEAR(stats.meanMs, 30.0, 0.2);
    EXPECT_LT(stats.stdMs, 2.0);
}

} // namespace
