#include "platform/audio/AudioDecoder.h"
#include "platform/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

class AudioDecoderTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / (std::string("singoff_audio_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::string writeBytes(const std::string& name, const std::string& bytes) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
};

TEST_F(AudioDecoderTest, OggIsResampledToTheMixerRateKeepingItsLengthAndPitch) {
    auto clip = decodeAudioFile(SINGOFF_TEST_AUDIO, 48000);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ((*clip)->name, "sine440");
    EXPECT_EQ((*clip)->channels, 2);
    EXPECT_EQ((*clip)->sampleRate, 48000);
    EXPECT_NEAR((*clip)->length(), 0.5f, 0.002f);
    // 440 Hz at 48 kHz: one upward zero crossing every 109 frames.
    int crossings = 0;
    for (long f = 1; f < (*clip)->frames(); ++f)
        if ((*clip)->samples[(f - 1) * 2] < 0 && (*clip)->samples[f * 2] >= 0) ++crossings;
    EXPECT_NEAR(crossings, 220, 2);
}

TEST_F(AudioDecoderTest, WavIsConvertedToFloatAtTheRequestedRate) {
    const std::string path = (dir / "ramp.wav").string();
    WavWriter writer;
    ASSERT_TRUE(writer.open(path, 24000));
    std::vector<float> stereo(2 * 2400);
    for (std::size_t i = 0; i < stereo.size(); i += 2) stereo[i] = stereo[i + 1] = 0.5f;
    writer.write(stereo.data(), 2400);
    writer.close();

    auto clip = decodeAudioFile(path, 48000);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ((*clip)->frames(), 4800);
    EXPECT_NEAR((*clip)->samples[1000], 0.5f, 1e-3f);
}

TEST_F(AudioDecoderTest, BrokenFilesAreFailedLoadsWithAReason) {
    const std::string cases[] = {
        writeBytes("garbage.ogg", std::string(3000, '\x5a')),
        writeBytes("truncated.ogg", "OggS\0\x02\0\0\0\0\0\0\0\0"),
        writeBytes("garbage.wav", "RIFF\x10\0\0\0WAVEfmt \x02\0\0\0zz"),
        writeBytes("empty.wav", ""),
        (dir / "missing.ogg").string(),
    };
    for (const std::string& path : cases) {
        auto clip = decodeAudioFile(path, 48000);
        EXPECT_FALSE(clip) << path;
        EXPECT_NE(clip.error().find(fs::path(path).filename().string()), std::string::npos) << clip.error();
    }
}

} // namespace
} // namespace platform
