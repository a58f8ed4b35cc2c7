/*
 * Checks the band curves an SO_Bands asset keeps: how samples are recorded into them, how falls
 * are smoothed, and how saving, the readiness check and the upgrade treat the two stored curve
 * sets. The helpers turn plain value lists into curves and back, or record a whole asset through
 * Init followed by one Add per time. The visible bands mirror either originalBands or
 * smoothedBands depending on the smooth flag, so most tests compare those three sets with each
 * other. Log output is compared as exact text.
 */
#include "analysis/SO_Bands.h"
#include "CurveFixtures.h"
#include "LogLines.h"

#include <gtest/gtest.h>

namespace {
std::vector<float> valuesOf(const KeyCurve& curve) {
    std::vector<float> values;
    for (const CurveKey& key : curve.keys())
        values.push_back(key.value);
    return values;
}

// Key i sits at time i, so a value's index in the list is also its time in the curve.
KeyCurve evenlySpaced(const std::vector<float>& values) {
    KeyCurve curve;
    for (std::size_t i = 0; i < values.size(); ++i)
        curve.AddKey({.time = static_cast<float>(i), .value = values[i]});
    return curve;
}

// Fills twelve bands with a fixed pattern that both rises and falls. Band 0 runs 0, 0.4, 0.8, 0.2,
// 0.6 and repeats, so its drop from 0.8 to 0.2 gives the smoothing something to change. The name
// has to be set here because the save message quotes it.
SO_Bands recorded(int keys) {
    SO_Bands asset;
    asset.name = "song_Bands";
    asset.Init("song", static_cast<float>(keys), 12, false);
    std::array<float, 12> values{};
    for (int k = 0; k < keys; ++k) {
        for (int b = 0; b < 12; ++b)
            values[static_cast<std::size_t>(b)] = static_cast<float>((k * 7 + b * 3) % 5) / 5.0f;
        asset.Add(static_cast<float>(k), values);
    }
    return asset;
}
} // namespace

// Each smoothed key is the larger of the recorded value and the previous smoothed value plus the
// step, and the step is multiplied by the accelerator after each use. In the first case the steps
// are -0.1, -0.2, -0.4 and -0.8: 1 falls to 0.9, 0.7 and 0.3, and then the recorded 0 wins over
// -0.5. With a positive step and accelerator 1, the same rule climbs by 0.05 per key even though
// the recording falls to 0.2.
TEST(SO_Bands, SmoothingLimitsFallsWithAGrowingStep) {
    struct Case {
        const char* name;
        float initSpeed;
        float accelerator;
        std::vector<float> before;
        std::vector<float> after;
    } cases[] = {
        {"falls at most by a growing step", -0.1f, 2.0f, {1, 0, 0, 0, 0}, {1, 0.9f, 0.7f, 0.3f, 0}},
        {"a rising band is unchanged", -0.1f, 2.0f, {0, 0.2f, 0.5f, 0.9f}, {0, 0.2f, 0.5f, 0.9f}},
        {"a rise resets the step", -0.1f, 2.0f, {1, 0, 0, 1, 0}, {1, 0.9f, 0.7f, 1, 0.9f}},
        {"a fall within the step follows the recording", -0.5f, 1.2f, {1, 0.8f, 0.7f}, {1, 0.8f, 0.7f}},
        {"a positive step climbs on every non-rising key",
         0.05f,
         1.0f,
         {0.5f, 0.5f, 0.2f},
         {0.5f, 0.55f, 0.6f}},
        {"one key is copied", -0.1f, 2.0f, {0.4f}, {0.4f}},
    };
    for (const Case& c : cases) {
        SO_Bands asset;
        asset.initSpeed = c.initSpeed;
        asset.accelerator = c.accelerator;
        // The target starts with a stray key at time 9, so the size and last-time checks below
        // fail if smoothing appends to old keys instead of replacing them.
        KeyCurve after = curveOf({{9.0f, 9.0f}});
        asset.SmoothenSingleBand(evenlySpaced(c.before), after);
        const std::vector<float> got = valuesOf(after);
        ASSERT_EQ(got.size(), c.after.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.after[i], 1e-6f) << c.name << " key " << i;
        EXPECT_EQ(after.keys().back().time, static_cast<float>(c.before.size() - 1)) << c.name;
    }
}

TEST(SO_Bands, RecordingAddsOneKeyPerPlaybackTimeAndTracksProgress) {
    SO_Bands asset;
    asset.Init("Music/song", 4.0f, 12, false);
    const std::array<float, 12> first{0.1f, 0.2f};
    const std::array<float, 12> second{0.3f, 0.4f};
    asset.Add(1.0f, first);
    // A second sample at a time already recorded is ignored: band 1 keeps 0.2 at time 1 and
    // doesn't take 0.4.
    asset.Add(1.0f, second);
    asset.Add(2.0f, second);
    EXPECT_EQ(asset.audioSourceName, "Music/song");
    EXPECT_EQ(pointsOf(asset.bands[1]), (std::vector<std::pair<float, float>>{{1.0f, 0.2f}, {2.0f, 0.4f}}));
    EXPECT_EQ(asset.bands[1], (*asset.originalBands)[1]);
    // Recording leaves the smoothed curves empty; they are filled by a separate step.
    EXPECT_EQ((*asset.smoothedBands)[1].length(), 0);
    // Progress is the latest time over the length given to Init, here 2 / 4.
    EXPECT_FLOAT_EQ(asset.encodingProgress, 0.5f);
    asset.Add(1.5f, first); // a later sample at an earlier time never lowers the progress
    EXPECT_FLOAT_EQ(asset.encodingProgress, 0.5f);
    // 9 / 4 would be 2.25, but progress is capped at 1.
    asset.Add(9.0f, first);
    EXPECT_EQ(asset.encodingProgress, 1.0f);
}

TEST(SO_Bands, SaveMirrorsTheChosenCurvesAndLogs) {
    LogLines log;
    SO_Bands asset = recorded(20);
    asset.initSpeed = -0.1f;
    asset.accelerator = 1.5f;
    asset.smooth = true;
    asset.Save();
    EXPECT_EQ(asset.bands, *asset.smoothedBands);
    // This shows that smoothing really took place: in band 0 the recorded 0.2 at key 3 becomes
    // 0.7, one step of 0.1 below the 0.8 before it.
    EXPECT_NE(asset.bands, *asset.originalBands);
    asset.smooth = false;
    // Changing the smooth setting picks the curves again and saves as well, hence the second SAVED
    // line.
    asset.OnChangeSmoothSettings();
    EXPECT_EQ(asset.bands, *asset.originalBands);
    EXPECT_EQ(LogLines::lines(), (std::vector<std::string>{"SAVED 'song_Bands'", "SAVED 'song_Bands'"}));
}

TEST(SO_Bands, DoubleBandsReadyReportsEachCondition) {
    SO_Bands ready = recorded(3);
    ready.SmoothenBands();
    EXPECT_TRUE(ready.DoubleBandsReady());

    // One asset breaks several conditions at once: no original set, eleven smoothed curves instead
    // of twelve, and smoothed curves still empty because SmoothenBands was not run. The report
    // covers all seven conditions and doesn't stop at the first failure, and those that depend on
    // the missing set read False.
    SO_Bands firstForm = recorded(3);
    firstForm.originalBands.reset();
    firstForm.smoothedBands->pop_back();
    LogLines log;
    EXPECT_FALSE(firstForm.DoubleBandsReady());
    EXPECT_EQ(LogLines::lines(), (std::vector<std::string>{
                                     "originalBands != null ? False",
                                     "originalBands.Length == SpectrumExtractor.NUM_BANDS ? False",
                                     "originalBands[0].length == bands[0].length ? False",
                                     "smoothedBands != null  ? True",
                                     "smoothedBands.Length == SpectrumExtractor.NUM_BANDS ? False",
                                     "smoothedBands[0].length == bands[0].length ? False",
                                     "bands[0].length > 0 ? True",
                                 }));
}

TEST(SO_Bands, UpgradeV2BuildsBothCurveSetsFromBands) {
    SO_Bands asset = recorded(10);
    // Copied before the upgrade, so the comparisons below don't depend on what UpgradeV2 does to
    // bands.
    const std::vector<KeyCurve> onlyBands = asset.bands;
    // Dropping both sets leaves an asset that holds nothing but bands, the form the upgrade starts
    // from.
    asset.originalBands.reset();
    asset.smoothedBands.reset();
    asset.smooth = false;
    asset.UpgradeV2();
    EXPECT_EQ(*asset.originalBands, onlyBands);
    EXPECT_EQ(*asset.smoothedBands, onlyBands);
    EXPECT_EQ(asset.bands, onlyBands);
    EXPECT_TRUE(asset.DoubleBandsReady());
}
