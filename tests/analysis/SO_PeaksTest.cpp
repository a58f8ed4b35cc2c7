/*
 * Checks how band curves become step curves that are 1 at a peak and 0 elsewhere, along with the
 * peak counts kept beside them. SO_Peaks works on whole recorded curves, one band or all bands at
 * a time, and derives its totals and its fullest band from the results. PeakDetector applies the
 * rule to a stream of samples and carries state from call to call, so the order of its calls
 * matters.
 */
#include "analysis/SO_Peaks.h"
#include "CurveFixtures.h"
#include "LogLines.h"
#include "analysis/PeakDetector.h"

#include <gtest/gtest.h>

namespace {
using Points = std::vector<std::pair<float, float>>;

// A peak asset over 12 bands; band 0 holds `values` at times 0, 1, 2 ...
SO_Peaks peaksOver(const std::vector<float>& values, float threshold) {
    auto bands = std::make_shared<SO_Bands>();
    // Init creates the twelve empty curves, so it has to run before a key is added to band 0.
    bands->Init("song", 10.0f, 12, false);
    for (std::size_t i = 0; i < values.size(); ++i)
        bands->bands[0].AddKey({.time = static_cast<float>(i), .value = values[i]});
    SO_Peaks peaks;
    peaks.Init(bands);
    // Set after Init and for band 0 alone; the other bands keep the thresholds they already have.
    peaks.minPeakValues[0] = threshold;
    return peaks;
}
} // namespace

// A peak is a value strictly above the threshold that was risen to and isn't exceeded by the next
// sample. For 0, 0.5, 0.5, 0.3 it is marked at time 1, muted at the next sample and closed by a
// mute key at the last time, 3. Where the closing key falls on a time that already has one, there
// is a single key, which is why one sample at time 0, or none, gives just {0, 0}.
TEST(SO_Peaks, PeakRuleMarksOneSampleIntervalPerLocalMaximum) {
    struct Case {
        const char* name;
        std::vector<float> values;
        float threshold;
        Points curve;
        int count;
    } cases[] = {
        {"single peak", {0, 0.5f, 0.3f}, 0.2f, {{0, 0}, {1, 1}, {2, 0}}, 1},
        {"flat top peaks at its first sample",
         {0, 0.5f, 0.5f, 0.3f},
         0.2f,
         {{0, 0}, {1, 1}, {2, 0}, {3, 0}},
         1},
        {"equal to the threshold is no peak", {0, 0.5f, 0.5f, 0.3f}, 0.5f, {{0, 0}, {3, 0}}, 0},
        {"rising to the end is no peak", {0, 0.4f, 0.9f}, 0.2f, {{0, 0}, {2, 0}}, 0},
        {"two peaks", {0, 0.5f, 0.1f, 0.6f, 0.2f}, 0.2f, {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}}, 2},
        {"one key at time 0", {0.9f}, 0.2f, {{0, 0}}, 0},
        {"no keys", {}, 0.2f, {{0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SO_Peaks peaks = peaksOver(c.values, c.threshold);
        peaks.DetectPeaksForBand(0);
        EXPECT_EQ(pointsOf(peaks.peaks[0]), c.curve) << c.name;
        EXPECT_EQ(peaks.countPeaks[0], c.count) << c.name;
    }
}

TEST(SO_Peaks, TotalsCountPeaksAndTheFullestCurveKeepsTheLowerIndexOnTies) {
    LogLines log;
    SO_Peaks peaks = peaksOver({}, 0.2f);
    peaks.name = "song_Peaks";
    // A reference into the asset's own source data, so edits made here are what the next detection
    // reads.
    std::vector<KeyCurve>& bands = peaks.bandsData->bands;
    bands[3] = curveOf({{0, 0}, {1, 0.5f}, {2, 0}, {3, 0.5f}, {4, 0}});
    bands[5] = curveOf({{0, 0}, {1, 0.5f}, {2, 0}, {3, 0.5f}, {4, 0}});
    bands[7] = curveOf({{0, 0}, {1, 0.5f}, {2, 0}});
    peaks.Invalidate();
    // Two peaks each in bands 3 and 5 and one in band 7; the empty bands add none.
    EXPECT_EQ(peaks.GetTotalPeaks(), 5);
    EXPECT_EQ(peaks.GetBandWithMostPeaks(), 3);
    EXPECT_EQ(peaks.peaks[3].length(), 5);
    EXPECT_EQ(peaks.GetMostPeaksInABand(), 2);
    EXPECT_EQ(LogLines::lines().back(), "SAVED 'song_Peaks'");

    // One band rebuilt with a new threshold; the others keep their stored curves.
    peaks.minPeakValues[5] = 0.6f;
    // Emptying the source of band 3 proves that the next call reads band 5 alone: band 3 keeps its
    // count of 2, and the total becomes 2 + 0 + 1.
    bands[3] = KeyCurve{};
    peaks.OnChangeMinPeakValueOfBand(5);
    EXPECT_EQ(peaks.countPeaks[5], 0);
    EXPECT_EQ(peaks.countPeaks[3], 2);
    EXPECT_EQ(peaks.GetTotalPeaks(), 3);
}

// A curve with n peaks has an opening mute key and two keys per peak, so halving 2n + 1 and
// rounding down gives n: 7 keys make 3 peaks. The curve is set by hand, without detection, so the
// result comes from key counts and not from countPeaks.
TEST(SO_Peaks, MostPeaksInABandIsHalfTheKeyCountRoundedDown) {
    SO_Peaks peaks = peaksOver({}, 0.2f);
    peaks.peaks[4] = curveOf({{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}, {6, 0}});
    peaks.FindBandWithMostPeaks();
    EXPECT_EQ(peaks.bandWithMostPeaks, 4);
    EXPECT_EQ(peaks.mostPeaksInABand, 3);
}

TEST(SO_Peaks, DetectingWithoutInitLogsAnErrorAndChangesNothing) {
    LogLines log;
    SO_Peaks peaks;
    peaks.peaks.resize(1);
    // A count that detection wouldn't leave in place, to show that the missing Init is noticed
    // before anything is reset.
    peaks.countPeaks = {4};
    peaks.DetectPeaksForBand(0);
    EXPECT_EQ(peaks.countPeaks[0], 4);
    EXPECT_EQ(LogLines::lines(), std::vector<std::string>{"You need to call Init method first"});
}

// A peak can't be known until the following sample fails to rise. The 0.5 of the second call is
// therefore reported by the third, when 0.3 arrives. Band 1 gets the same samples but stays silent
// because its threshold is 0.6.
TEST(PeakDetector, ReportsAPeakOneCallAfterItHappened) {
    PeakDetector detector;
    std::array<float, 12> thresholds;
    thresholds.fill(0.2f);
    thresholds[1] = 0.6f;
    const std::array<float, 12> samples[] = {{0, 0}, {0.5f, 0.5f}, {0.3f, 0.3f}};
    std::vector<std::array<bool, 2>> seen;
    for (const auto& sample : samples) {
        const auto& result = detector.ArePeaks(sample, &thresholds);
        seen.push_back({result[0], result[1]});
    }
    EXPECT_EQ(seen, (std::vector<std::array<bool, 2>>{{false, false}, {false, false}, {true, false}}));
}

// With no thresholds passed, the limit is 0.2 and must be exceeded: 0.2 gives no peak, 0.21 does.
TEST(PeakDetector, WithoutThresholdsEveryBandUsesMinValue) {
    struct Case {
        float top;
        bool peaks;
    } cases[] = {{0.2f, false}, {0.21f, true}};
    for (const Case& c : cases) {
        PeakDetector detector;
        std::array<float, 12> up;
        up.fill(c.top);
        // The very first sample already counts as a rise from the detector's starting state; the
        // zeros that follow complete the peak.
        detector.ArePeaks(up);
        const auto& result = detector.ArePeaks(std::array<float, 12>{});
        for (bool peak : result)
            EXPECT_EQ(peak, c.peaks) << "top " << c.top;
    }
}
