#include "Master.h"
#include "Loudness.h"
#include "ScoreFixture.h"
#include "SongRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace compose {
namespace {

// A quiet sine with a few sharp spikes: levelling it up to the target would clip the spikes.
StereoBuffer spikySine() {
    StereoBuffer track(SAMPLE_RATE);
    for (std::size_t i = 0; i < track.frames(); ++i) {
        float value = 0.05f * static_cast<float>(std::sin(i * 0.05));
        if (i % 10000 == 5000)
            value = 0.9f;
        track.left[i] = value;
        track.right[i] = -value;
    }
    return track;
}

TEST(Master, ReachesTheTargetLevelWithoutCrossingTheCeiling) {
    StereoBuffer track = spikySine();
    master({{&track, -14.0}}, -1.5);
    EXPECT_LE(peakDb(track), -1.5 + 1e-4);
    EXPECT_NEAR(rmsDb(track), -14.0, 0.5);
}

// Two tracks whose spikes coincide: each alone fits under the ceiling, their sum must too.
TEST(Master, TracksPlayedTogetherStayUnderTheCeiling) {
    StereoBuffer music = spikySine(), vocals = spikySine();
    master({{&music, -15.0}, {&vocals, -16.0}}, -2.0);
    StereoBuffer sum = music;
    sum.mix(vocals, 1.0f);
    EXPECT_LE(peakDb(sum), -2.0 + 1e-4);
    EXPECT_NEAR(rmsDb(music), -15.0, 0.5);
    EXPECT_NEAR(rmsDb(vocals), -16.0, 0.5);
}

// A quiet pair is lifted to the loudness target by one gain, keeping their balance; a spiky track stops
// where its true peak meets the ceiling, short of the target.
TEST(Master, LevelsTracksTogetherToOneLoudnessUnlessTheTruePeakForbids) {
    StereoBuffer music(3 * SAMPLE_RATE), vocals(3 * SAMPLE_RATE);
    for (std::size_t i = 0; i < music.frames(); ++i) {
        music.left[i] = music.right[i] = 0.02f * static_cast<float>(std::sin(i * 0.06));
        vocals.left[i] = vocals.right[i] = 0.01f * static_cast<float>(std::sin(i * 0.09));
    }
    double balance = rmsDb(music) - rmsDb(vocals);
    levelLoudness({&music, &vocals}, -14.0, -1.5);
    StereoBuffer sum = music;
    sum.mix(vocals, 1.0f);
    EXPECT_NEAR(measureLoudness(sum).lufs, -14.0, 0.1);
    EXPECT_NEAR(rmsDb(music) - rmsDb(vocals), balance, 0.01);

    StereoBuffer spiky = spikySine();
    levelLoudness({&spiky}, -6.0, -1.5);
    Loudness level = measureLoudness(spiky);
    EXPECT_NEAR(level.truePeakDb, -1.5, 0.1);
    EXPECT_LT(level.lufs, -6.5);
}

TEST(Master, FoldedLoopKeepsTheTailAtItsStart) {
    StereoBuffer track(100);
    track.left[95] = 0.5f;  // inside the loop: stays
    track.left[99] = 0.25f; // rings past a 90-frame loop: wraps to frame 9
    foldLoop(track, 90);
    ASSERT_EQ(track.frames(), 90u);
    EXPECT_FLOAT_EQ(track.left[5], 0.5f);
    EXPECT_FLOAT_EQ(track.left[9], 0.25f);
}

TEST(SongRenderer, BothTracksAreLevelledBelowFullScaleAndFadeOut) {
    Score score = test::fixtureScore();
    Arrangement song = arrange(score);
    RenderedSong rendered = renderSong(song);
    StereoBuffer together = rendered.music;
    together.mix(rendered.vocals, 1.0f);
    EXPECT_LT(peakDb(together), -1.0);
    // The game plays both tracks at once: their sum sits at the common loudness, true peak below -1.5.
    Loudness loudness = measureLoudness(together);
    EXPECT_NEAR(loudness.lufs, -14.0, 0.3);
    EXPECT_LT(loudness.truePeakDb, -1.5 + 0.05);
    for (const StereoBuffer* track : {&rendered.music, &rendered.vocals}) {
        ASSERT_EQ(track->frames(), songFrames(song));
        EXPECT_LT(peakDb(*track), -1.0);
        EXPECT_GT(rmsDb(*track), -20.0);
        EXPECT_LT(rmsDb(*track), -11.0);
        EXPECT_NEAR(track->left.back(), 0.0f, 1e-4f);
    }
    // The instruments play from the count-in to the end: no bar of the music is silent.
    const auto barFrames = static_cast<std::size_t>(song.grid.sample(16));
    for (std::size_t bar = 0; bar + 1 < song.bars.size(); ++bar) {
        StereoBuffer slice(barFrames);
        std::copy_n(rendered.music.left.begin() + static_cast<std::ptrdiff_t>(bar * barFrames), barFrames,
                    slice.left.begin());
        EXPECT_GT(rmsDb(slice), -40.0) << "bar " << bar;
    }
}

} // namespace
} // namespace compose
