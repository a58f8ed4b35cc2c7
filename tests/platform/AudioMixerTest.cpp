/*
 * Checks the mixer's sums, voice positions and recording without a sound device. Clips of one
 * constant value let the expected level be worked out by hand, whichever frame is read. Time moves
 * on through beginFrame, while mixLevel calls mix directly to look at the samples.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace platform {
namespace {

std::shared_ptr<AudioClip> constantClip(float value, float seconds, int channels = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "constant";
    clip->channels = channels;
    // Interleaved with the same value in every channel: one second of stereo is 96000 samples.
    clip->samples.assign(static_cast<std::size_t>(48000 * seconds) * channels, value);
    return clip;
}

// Mixes one block and returns the left sample of its last frame.
float mixLevel(AudioMixer& mixer, int frames = 256) {
    std::vector<float> out(2 * frames);
    mixer.mix(out.data(), frames);
    return out[2 * frames - 2];
}

TEST(AudioMixerTest, VoicesAreSummedWithTheirVolumes) {
    AudioMixer mixer(AudioBackend::Null);
    const int a = mixer.createVoice();
    const int b = mixer.createVoice();
    mixer.playVoice(a, constantClip(0.5f, 1), 0, false, 1.0f);
    mixer.playVoice(b, constantClip(0.2f, 1, 2), 0, false, 0.5f);
    EXPECT_NEAR(mixLevel(mixer), 0.6f, 1e-5f);
    mixer.setVoiceVolume(a, 0.0f);
    // The first block after the change is mixed but not judged, so a gradual change has a block to
    // finish in; then only 0.2 * 0.5 = 0.1 remains.
    mixLevel(mixer);
    EXPECT_NEAR(mixLevel(mixer), 0.1f, 1e-5f);
}

TEST(AudioMixerTest, AClipThatEndsStopsItsVoiceUnlessLooping) {
    AudioMixer mixer(AudioBackend::Null);
    const int once = mixer.createVoice();
    const int looped = mixer.createVoice();
    mixer.playVoice(once, constantClip(0.25f, 0.1f), 0, false, 1.0f);
    mixer.playVoice(looped, constantClip(0.25f, 0.1f), 0, true, 1.0f);
    // 0.25 s is two and a half passes of a 0.1 s clip, so the looped voice stands 0.05 s into its
    // third pass and the other has ended.
    mixer.beginFrame(0.25);
    EXPECT_FALSE(mixer.voicePlaying(once));
    EXPECT_TRUE(mixer.voicePlaying(looped));
    EXPECT_NEAR(mixer.voiceTime(looped), 0.05, 1e-4);
    EXPECT_NEAR(mixLevel(mixer), 0.25f, 1e-6f);
}

TEST(AudioMixerTest, ARecordingHoldsTheMixOfTheFramesPlayed) {
    // One file per process, so parallel runs never share it.
    const std::string path = ::testing::TempDir() + "singoff_mix_record_" + std::to_string(getpid()) + ".wav";
    {
        // The mixer lives only in this block, so it is destroyed before the file is opened and
        // measured.
        AudioMixer mixer(AudioBackend::Record, path);
        ASSERT_EQ(mixer.backend(), AudioBackend::Record);
        const int v = mixer.createVoice();
        mixer.playVoice(v, constantClip(0.5f, 2), 0, false, 1.0f);
        for (int i = 0; i < 30; ++i)
            mixer.beginFrame(1.0 / 60.0);
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    // 0.5 s of 16-bit stereo after a 44-byte header.
    EXPECT_EQ(std::ftell(f), 44 + 24000 * 4);
    std::fseek(f, 44 + 1000 * 4, SEEK_SET);
    std::int16_t sample = 0;
    ASSERT_EQ(std::fread(&sample, 2, 1, f), 1u);
    // Full scale of 32767 or 32768 both pass: 0.5 gives 16383.5 or 16384.
    EXPECT_NEAR(sample, 16384, 2);
    std::fclose(f);
    std::remove(path.c_str());
}

} // namespace
} // namespace platform
