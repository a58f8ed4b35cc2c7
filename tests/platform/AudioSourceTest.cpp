/*
 * Plays generated sines through an AudioSource on a whole engine and checks its reported position,
 * playing state and spectrum. Each engine frame moves the music on by 1/60 s, so expected times
 * come from counting frames. The fixture gives each test its own engine and source, and the test
 * sets a clip before it plays or seeks.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/render/Presentation.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

std::shared_ptr<AudioClip> sineClip(float hz, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "sine";
    clip->channels = 1;
    clip->samples.resize(static_cast<std::size_t>(48000 * seconds));
    for (std::size_t n = 0; n < clip->samples.size(); ++n)
        clip->samples[n] =
            0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(n) / 48000.0));
    return clip;
}

class AudioSourceTest : public ::testing::Test {
  protected:
    Engine engine;
    // The initialiser uses `engine`, so this member must stay declared after it.
    AudioSource& player = makePlayer();

    AudioSource& makePlayer() {
        installPresentation(engine);
        return engine.createObject("Music").addComponent<AudioSource>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame();
    }
};

TEST_F(AudioSourceTest, PositionAdvancesByFrameTimeStandsStillWhilePausedAndResumes) {
    ASSERT_EQ(engine.audio().backend(), AudioBackend::Null);
    player.clip = sineClip(440, 5);
    player.play();
    frames(60);
    EXPECT_NEAR(player.time(), 1.0f, 1e-4f);
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    frames(30);
    EXPECT_NEAR(player.time(), 1.0f, 1e-4f);
    player.unPause();
    frames(30);
    EXPECT_NEAR(player.time(), 1.5f, 1e-4f);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(AudioSourceTest, TheUserOffsetShiftsEveryReadingOfThePosition) {
    player.clip = sineClip(440, 5);
    player.play();
    // 60 frames reach 1.0 s; the offset of -0.1 s, set after play, makes that read 0.9 s.
    engine.audio().setUserOffset(-0.1);
    frames(60);
    EXPECT_NEAR(player.time(), 0.9f, 1e-4f);
}

TEST_F(AudioSourceTest, AOneShotPlaysOnTopWithoutStoppingTheClip) {
    player.clip = sineClip(440, 5);
    player.play();
    frames(10);
    // The one-shot lasts 6 frames and so is over well before the check; the clip has then played
    // 10 + 20 frames, 0.5 s.
    player.playOneShot(sineClip(880, 0.1f), 0.5f);
    frames(20);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, SeekingAndStoppingMoveThePosition) {
    player.clip = sineClip(440, 5);
    // A position set before play is where playing starts: 2.0 s plus 6 frames is 2.1 s.
    player.setTime(2.0f);
    EXPECT_FLOAT_EQ(player.time(), 2.0f);
    player.play();
    frames(6);
    EXPECT_NEAR(player.time(), 2.1f, 1e-4f);
    player.setTime(4.0f);
    frames(6);
    EXPECT_NEAR(player.time(), 4.1f, 1e-4f);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 0.0f);
}

TEST_F(AudioSourceTest, AClipThatEndsStopsPlaying) {
    player.clip = sineClip(440, 0.25f);
    player.play();
    frames(30);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioSourceTest, TheSpectrumShowsThePlayingToneAndIsSilentWhenStopped) {
    std::array<float, 1024> bins{};
    player.clip = sineClip(1000, 2);
    player.play();
    frames(30);
    player.getSpectrumData(bins);
    // 1024 bins up to 24 kHz are about 23.4 Hz wide, so 1000 Hz lies at 42.67, nearest to bin 43.
    EXPECT_EQ(std::max_element(bins.begin(), bins.end()) - bins.begin(), 43);
    player.stop();
    // `bins` still holds the tone, so this call must overwrite it with zeros.
    player.getSpectrumData(bins);
    EXPECT_TRUE(std::all_of(bins.begin(), bins.end(), [](float v) { return v == 0.0f; }));
}

} // namespace
} // namespace platform
