/*
 * Feeds synthetic burst clips through the offline analysis and checks each stage in turn: the band
 * curves recorded from a clip, the peaks and notes derived from those curves, and the check that
 * accepts or refuses a clip. Recording has to come first, because its result is what the derive
 * step takes in.
 */
#include "analysis/OfflineAnalysis.h"
#include "BurstClip.h"

#include <gtest/gtest.h>

TEST(OfflineAnalysis, RecordsOneKeyPerFrameUpToTheFrameThatFindsTheSongOver) {
    const auto bands = OfflineAnalysis::RecordBands(burstClip(1.0f, {0.5f}), "song", false);
    ASSERT_EQ(bands->bands.size(), 12u);
    const KeyCurve& curve = bands->bands[6];
    // One second at 60 frames a second gives keys at 0/60 up to 60/60, so 61 rather than 60.
    ASSERT_EQ(curve.length(), 61);
    for (int k = 0; k <= 60; ++k)
        EXPECT_NEAR(curve[k].time, k / 60.0f, 1e-5f) << "key " << k;
    EXPECT_EQ(curve[0].value, 0.0f);
    EXPECT_EQ(curve[60].value, 0.0f); // a finished player has no spectrum
    // Read 0.05 s after the burst's start at 0.5 s.
    EXPECT_GT(curve.Evaluate(0.55f), 0.1f);
    EXPECT_EQ(bands->encodingProgress, 1.0f);
    EXPECT_EQ(bands->bands, *bands->originalBands);
}

TEST(OfflineAnalysis, NotesFollowTheBurstsOfTheBaseBand) {
    const std::vector<float> starts{0.25f, 1.0f, 1.75f, 2.5f, 3.25f};
    AnalysisSettings settings;
    settings.bpm = 100;
    settings.baseBand = 6;
    const AnalysisAssets assets = OfflineAnalysis::Derive(
        OfflineAnalysis::RecordBands(burstClip(4.0f, starts), "song", false), "song", settings);
    EXPECT_EQ(assets.peaks->countPeaks[6], 5);
    // The first burst lies within a beat of the start, where the backbone drops its peak.
    const std::vector<float>& notes = assets.notes->notes;
    // A beat at 100 bpm lasts 0.6 s, so the burst at 0.25 s is dropped and five peaks leave four
    // notes.
    ASSERT_EQ(notes.size(), starts.size() - 1);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Because of that dropped peak, note i belongs to burst i + 1; it may come up to 0.1 s
        // late but not early.
        EXPECT_GE(notes[i], starts[i + 1]) << "note " << i;
        EXPECT_LE(notes[i], starts[i + 1] + 0.1f) << "note " << i;
    }
    EXPECT_EQ(assets.notes->GetCalculatedGraph().length(), 2 * static_cast<int>(notes.size()));
}

TEST(OfflineAnalysis, SilenceGivesNoPeaksAndNoNotes) {
    const AnalysisAssets assets = OfflineAnalysis::Derive(
        OfflineAnalysis::RecordBands(burstClip(2.0f, {}), "quiet", false), "quiet", {});
    // Silence is still recorded frame by frame: 2 s * 60 + 1 = 121 keys.
    EXPECT_EQ(assets.bands->bands[0].length(), 121);
    EXPECT_EQ(assets.peaks->GetTotalPeaks(), 0);
    EXPECT_TRUE(assets.notes->notes.empty());
    EXPECT_EQ(assets.notes->name, "quiet_Notes");
}

TEST(OfflineAnalysis, RefusesClipsWithoutAudioOrLongerThanAnHour) {
    platform::AudioClip empty;
    EXPECT_EQ(OfflineAnalysis::Check(empty, "a.ogg").error(), "a.ogg: holds no audio");
    platform::AudioClip longClip;
    longClip.channels = 1;
    longClip.sampleRate = 10;
    // At 10 mono samples a second, 36001 samples last 3600.1 s, just over the limit; 36000 make
    // exactly an hour, which is still accepted.
    longClip.samples.resize(36001);
    EXPECT_EQ(OfflineAnalysis::Check(longClip, "b.ogg").error(), "b.ogg: audio longer than an hour");
    longClip.samples.resize(36000);
    EXPECT_TRUE(OfflineAnalysis::Check(longClip, "b.ogg"));
}
