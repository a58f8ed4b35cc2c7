// A rendered track must open in the game at the rate its mixer runs at: at any other rate every song
// would be resampled each time it plays, and its length and onsets read from a converted copy.
#include "BeatGrid.h"
#include "OggWriter.h"
#include "StereoBuffer.h"

#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace compose {
namespace {

TEST(TrackFile, OpensInTheGameAtTheMixersRateAndFullLength) {
    const int mixerRate = platform::AudioMixer(platform::AudioBackend::Null).sampleRate();
    StereoBuffer tone(SAMPLE_RATE / 2);
    for (std::size_t i = 0; i < tone.frames(); ++i)
        tone.left[i] = tone.right[i] =
            0.25f *
            static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / SAMPLE_RATE));
    const auto path = std::filesystem::path(testing::TempDir()) / "compose-track-rate.ogg";
    ASSERT_TRUE(writeOgg(tone, path.string()).ok());

    auto file = platform::AudioFile::open(path.string(), mixerRate);
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ((*file)->rate(), mixerRate);
    EXPECT_EQ((*file)->channels(), 2);
    EXPECT_EQ((*file)->frames(), static_cast<long>(tone.frames()));
    std::filesystem::remove(path);
}

} // namespace
} // namespace compose
