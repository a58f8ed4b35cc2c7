/*
 * Checks the analyser's one-channel decodes against the clip the game's decoder gives for the same
 * file, folded to one channel here in the test. FirstChannel and MixAtRate are given a rate, while
 * MonoMix keeps the file's own. Frame counts are asserted before samples are compared, since the
 * loops index both clips by the same frame. One test carries the mix on into ChartMaker, to show
 * that the charts come out the same.
 */
#include "analysis/AnalysisAudio.h"
#include "AnalysisSamples.h"
#include "analysis/ChartMaker.h"
#include "chart/ChartJson.h"
#include "platform/TempFolder.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// The largest difference between a one-channel clip and a fold of a clip the game decodes.
template <typename Fold>
float largestDifference(const platform::AudioClip& one, const platform::AudioClip& full, Fold fold) {
    float largest = 0.0f;
    // Runs over the frames of `one` and reads `full` at the same ones, so callers must first
    // assert equal frame counts. An empty clip gives 0 and would pass any limit.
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
    // Both sides are resampled from 44.1 to 48 kHz here, so a little rounding is allowed.
    EXPECT_LT(largestDifference(**first, **full,
                                [](const platform::AudioClip& c, long f) {
                                    // Samples are interleaved, so a frame's first channel sits at
                                    // frame times channels: frame 3 of a stereo clip starts at
                                    // index 6.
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
                                    // The fold also reads the next sample, so it holds only for
                                    // clips of two channels: frame 3 is the mean of samples 6 and
                                    // 7.
                                    const auto at = static_cast<std::size_t>(f * c.channels);
                                    return 0.5f * (c.samples[at] + c.samples[at + 1]);
                                }),
              1e-6f);

    const auto mono = AnalysisAudio::MonoMix(sample("mono8k.wav"));
    ASSERT_TRUE(mono);
    EXPECT_EQ((*mono)->sampleRate, 8000);
    // The margin of a millisecond is 8 frames at this rate.
    EXPECT_NEAR((*mono)->length(), 3.0, 1e-3);
}

TEST(AnalysisAudio, AtTheFilesOwnRateTheFoldsAreTheGamesOwnSamplesBitForBit) {
    // Left and right differ, so reading the wrong channel, or starting a frame off, shows.
    const auto full = platform::decodeAudioFile(sample("duet.ogg"), 44100);
    const auto first = AnalysisAudio::FirstChannel(sample("duet.ogg"), 44100);
    const auto mean = AnalysisAudio::MonoMix(sample("duet.ogg"));
    ASSERT_TRUE(full && first && mean);
    const platform::AudioClip& game = **full;
    // The loop below steps by two samples a frame, which would mix up frames for any other channel
    // count.
    ASSERT_EQ(game.channels, 2);
    ASSERT_EQ((*first)->frames(), game.frames());
    ASSERT_EQ((*mean)->frames(), game.frames());
    long leftDiffersFromRight = 0;
    for (long f = 0; f < game.frames(); ++f) {
        const float left = game.samples[static_cast<std::size_t>(2 * f)];
        const float right = game.samples[static_cast<std::size_t>(2 * f + 1)];
        // Counts the frames whose sides are clearly apart. More than half must be, or a decode of
        // the wrong channel could match the left one by chance.
        leftDiffersFromRight += std::abs(left - right) > 0.01f ? 1 : 0;
        ASSERT_EQ((*first)->samples[static_cast<std::size_t>(f)], left) << "frame " << f;
        // Exact equality is fair because nothing is resampled and only the sum rounds; halving a
        // float is exact except for the very tiniest values.
        ASSERT_EQ((*mean)->samples[static_cast<std::size_t>(f)], 0.5f * (left + right)) << "frame " << f;
    }
    EXPECT_GT(leftDiffersFromRight, game.frames() / 2);
}

TEST(AnalysisAudio, AFileThatIsNotAudioIsAnErrorNamingIt) {
    TempFolder folder;
    const std::string text = folder.write("notes.ogg", "these are not the droids");
    // The name ends in .ogg, so the refusal has to come from the content and not from the
    // extension.
    for (const auto& decoded : {AnalysisAudio::FirstChannel(text, 48000), AnalysisAudio::MonoMix(text)}) {
        ASSERT_FALSE(decoded);
        EXPECT_NE(decoded.error().find("notes.ogg"), std::string::npos) << decoded.error();
    }
}

// The chart maker's lean read of a song: the mean of the pair the game decodes at its mixer's rate,
// without the pair ever decoded whole. The 44.1 kHz duet is resampled on the way, the 8 kHz file
// has one channel to mean; a composed song charts the same from the mean as from the whole clip.
TEST(AnalysisAudio, TheMixAtTheMixersRateIsTheMeanOfTheGamesPairAndChartsAsItDoes) {
    for (const char* name : {"duet.ogg", "mono8k.wav"}) {
        const auto full = platform::decodeAudioFile(sample(name), 48000);
        // Filled in by MixAtRate with the number of channels that went into the mean. The mix
        // itself has one channel, so ChartMaker::FromMix has to be told this number separately.
        int mixed = 0;
        const auto mix = AnalysisAudio::MixAtRate(sample(name), 48000, mixed);
        ASSERT_TRUE(full && mix) << name;
        const platform::AudioClip& game = **full;
        EXPECT_EQ(mixed, game.channels) << name;
        EXPECT_EQ((*mix)->channels, 1);
        EXPECT_EQ((*mix)->sampleRate, 48000);
        ASSERT_EQ((*mix)->frames(), game.frames()) << name;
        for (long f = 0; f < game.frames(); ++f) {
            const auto at = static_cast<std::size_t>(f * game.channels);
            // A one-channel clip has no partner sample: at + 1 would be the next frame, so the
            // sample is taken as it is.
            const float mean =
                game.channels == 1 ? game.samples[at] : (game.samples[at] + game.samples[at + 1]) * 0.5f;
            ASSERT_EQ((*mix)->samples[static_cast<std::size_t>(f)], mean) << name << " frame " << f;
        }
    }

    const std::string song = (std::filesystem::path(SINGOFF_TEMPO_RENDERS) / "changing.ogg").string();
    const auto whole = platform::decodeAudioFile(song, 48000);
    int mixed = 0;
    const auto mix = AnalysisAudio::MixAtRate(song, 48000, mixed);
    ASSERT_TRUE(whole && mix);
    ASSERT_EQ((*whole)->channels, 2);
    const ChartMaker::Charts before = ChartMaker::FromAudio(**whole, "changing");
    // Both charts get the same song name, so a difference in their text can come only from the
    // notes or settings themselves.
    const ChartMaker::Charts lean = ChartMaker::FromMix(**mix, mixed, "changing");
    // Two charts with nothing in them would agree as well, so the song must first give plenty of
    // onsets.
    EXPECT_GT(before.onsets, 100u);
    EXPECT_EQ(lean.onsets, before.onsets);
    EXPECT_EQ(lean.tempo.segments.size(), before.tempo.segments.size());
    // Counts the notes with a sustain over all levels. If there were none, equal texts would say
    // nothing about how long notes are made.
    std::size_t holds = 0;
    for (std::size_t level = 0; level < before.levels.size(); ++level) {
        EXPECT_EQ(platform::recordText(lean.levels[level]), platform::recordText(before.levels[level]))
            << "level " << level;
        for (const NoteBattle& section : before.levels[level].song.notes)
            for (const NoteEntry& note : section.sectionNotes)
                holds += note.sustainLength > 0.0 ? 1 : 0;
    }
    EXPECT_GT(holds, 0u) << "the loudness, which sets the long notes, is compared too";

    // Needed only to fill the argument; its value is not looked at after the failure.
    int none = 0;
    TempFolder folder;
    const auto text = AnalysisAudio::MixAtRate(folder.write("notes.ogg", "not audio"), 48000, none);
    ASSERT_FALSE(text);
    EXPECT_NE(text.error().find("notes.ogg"), std::string::npos) << text.error();
}
