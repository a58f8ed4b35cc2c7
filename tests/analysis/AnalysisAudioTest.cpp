#include "analysis/AnalysisAudio.h"
#include "AnalysisSamples.h"
#include "platform/TempFolder.h"
#include "platform/audio/AudioDecoder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The largest difference between a one-channel clip and a fold of a clip the game decodes.
template <typename Fold>
float largestDifference(const platform::AudioClip& one, const platform::AudioClip& full, Fold fold) {
    float largest = 0.0f;
    for (long f = 0; f < one.frames(); ++f)
        largest = std::max(largest, std::abs(one.samples[static_cast<std::size_t>(f)] - fold(full, f)));
    return largest;
}

} // namespace

TEST(AnalysisAudio, DecodesTheChannelTheMixerReadsOrTheMeanAtTheFilesOwnRate) {
    const auto full = platform::decodeAudioFile(sample("pulse.ogg"), 48000);
    const auto first = AnalysisAudio::FirstChannel(sample("pulse.ogg"), 48000);
    ASSERT_TRUE(full && first);
    EXPECT_EQ((*first)->channels, 1);
    EXPECT_EQ((*first)->sampleRate, 48000);
    EXPECT_EQ((*first)->name, "pulse");
    ASSERT_EQ((*first)->frames(), (*full)->frames());
    EXPECT_LT(largestDifference(**first, **full,
                                [](const platform::AudioClip& c, long f) {
                                    return c.samples[static_cast<std::size_t>(f * c.channels)];
                                }),
              1e-5f);

    // pulse.ogg is a 44.1 kHz file: the mean of its channels comes at that rate, not resampled.
    const auto native = platform::decodeAudioFile(sample("pulse.ogg"), 44100);
    const auto mean = AnalysisAudio::MonoMix(sample("pulse.ogg"));
    ASSERT_TRUE(native && mean);
    EXPECT_EQ((*mean)->sampleRate, 44100);
    ASSERT_EQ((*mean)->frames(), (*native)->frames());
    EXPECT_LT(largestDifference(**mean, **native,
                                [](const platform::AudioClip& c, long f) {
                                    const auto at = static_cast<std::size_t>(f * c.channels);
                                    return 0.5f * (c.samples[at] + c.samples[at + 1]);
                                }),
              1e-6f);

    const auto mono = AnalysisAudio::MonoMix(sample("mono8k.wav"));
    ASSERT_TRUE(mono);
    EXPECT_EQ((*mono)->sampleRate, 8000);
    EXPECT_NEAR((*mono)->length(), 3.0, 1e-3);
}

TEST(AnalysisAudio, AtTheFilesOwnRateTheFoldsAreTheGamesOwnSamplesBitForBit) {
    // Left and right differ, so reading the wrong channel, or starting a frame off, shows.
    const auto full = platform::decodeAudioFile(sample("duet.ogg"), 44100);
    const auto first = AnalysisAudio::FirstChannel(sample("duet.ogg"), 44100);
    const auto mean = AnalysisAudio::MonoMix(sample("duet.ogg"));
    ASSERT_TRUE(full && first && mean);
    const platform::AudioClip& game = **full;
    ASSERT_EQ(game.channels, 2);
    ASSERT_EQ((*first)->frames(), game.frames());
    ASSERT_EQ((*mean)->frames(), game.frames());
    long leftDiffersFromRight = 0;
    for (long f = 0; f < game.frames(); ++f) {
        const float left = game.samples[static_cast<std::size_t>(2 * f)];
        const float right = game.samples[static_cast<std::size_t>(2 * f + 1)];
        leftDiffersFromRight += std::abs(left - right) > 0.01f ? 1 : 0;
        ASSERT_EQ((*first)->samples[static_cast<std::size_t>(f)], left) << "frame " << f;
        ASSERT_EQ((*mean)->samples[static_cast<std::size_t>(f)], 0.5f * (left + right)) << "frame " << f;
    }
    EXPECT_GT(leftDiffersFromRight, game.frames() / 2);
}

TEST(AnalysisAudio, AFileThatIsNotAudioIsAnErrorNamingIt) {
    TempFolder folder;
    const std::string text = folder.write("notes.ogg", "these are not the droids");
    for (const auto& decoded : {AnalysisAudio::FirstChannel(text, 48000), AnalysisAudio::MonoMix(text)}) {
        ASSERT_FALSE(decoded);
        EXPECT_NE(decoded.error().find("notes.ogg"), std::string::npos) << decoded.error();
    }
}
