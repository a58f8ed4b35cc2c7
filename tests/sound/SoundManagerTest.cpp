// The effect pool and the menu music.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "sound/SoundManager.h"
#include "state/ObjectPooling.h"

namespace {

std::shared_ptr<const platform::AudioClip> silentClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = name;
    // The length is cut to a whole number before it is doubled, so the count is even. At a rate of
    // 1000, 0.2 seconds would give 200 and then 400 values.
    clip->samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(clip->sampleRate)) * 2, 0.0f);
    return clip;
}

struct SoundManagerTest : ::testing::Test {
    platform::Engine engine{platform::EngineConfig{}};
    SoundManager* sound = nullptr;
    std::vector<platform::AudioSource*> players;
    platform::AudioSource* bg = nullptr;
    std::shared_ptr<const platform::AudioClip> blip = silentClip("blip", 0.2f);
    // Long enough that a player given this clip stays busy for the whole test.
    std::shared_ptr<const platform::AudioClip> long_ = silentClip("long", 30.0f);

    void SetUp() override {
        auto& root = engine.createObject("SoundManager");
        sound = &root.addComponent<SoundManager>();
        for (int i = 0; i < 3; ++i) {
            auto& player = engine.createObject("Fx", platform::Ref<platform::SceneObject>(&root));
            players.push_back(&player.addComponent<platform::AudioSource>());
            // PlaySoundFX sets 0 or 1 in these tests, so a player still at 0.5 afterwards was not
            // touched.
            players.back()->volume = 0.5f;
            sound->listFxSound.emplace_back(players.back());
        }
        auto& music = engine.createObject("Music", platform::Ref<platform::SceneObject>(&root));
        bg = &music.addComponent<platform::AudioSource>();
        bg->clip = long_;
        // The music starts silent, which lets the fade-in be seen as a rise from 0 to 1.
        bg->volume = 0.0f;
        sound->audioSourceBg = platform::Ref<platform::AudioSource>(bg);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.frame();
    }
};

TEST_F(SoundManagerTest, PlaysOnTheFirstFreePlayerAtTheSoundVolume) {
    // A missing SOUND key counts as on: absent gives volume 1, a stored 1 gives 1 and a stored 0
    // gives 0.
    const struct {
        bool keyPresent;
        int sound;
        float volume;
    } cases[] = {{false, 0, 1.0f}, {true, 1, 1.0f}, {true, 0, 0.0f}};
    for (const auto& c : cases) {
        // The blip of the previous case may still occupy player 1, which would push the next one
        // on to player 2.
        for (auto* player : players)
            player->stop();
        engine.prefs().deleteKey("SOUND");
        if (c.keyPresent)
            engine.prefs().setInt("SOUND", c.sound);
        // Player 0 is made busy, so the first free one is player 1.
        players[0]->clip = long_;
        players[0]->play();

        for (auto* player : players)
            player->volume = 0.5f;

        sound->PlaySoundFX(blip, false);

        EXPECT_EQ(players[0]->volume, 0.5f);
        EXPECT_EQ(players[1]->volume, c.volume) << "SOUND present " << c.keyPresent << " = " << c.sound;
        EXPECT_EQ(players[2]->volume, 0.5f);
    }
}

// With the three players busy, neither volume nor clip may change: a new effect does not cut off
// one that is playing.
TEST_F(SoundManagerTest, DropsTheSoundWhenEveryPlayerIsBusy) {
    engine.prefs().setInt("SOUND", 0);
    for (auto* player : players) {
        player->clip = long_;
        player->play();
    }
    sound->PlaySoundFX(blip, false);
    for (auto* player : players) {
        EXPECT_EQ(player->volume, 0.5f);
        EXPECT_EQ(player->clip, long_);
    }
}

// The players are free here, so the empty clip is the one reason for nothing to happen. With SOUND
// at 0, a player that was used would drop from 0.5 to 0.
TEST_F(SoundManagerTest, NoClipTouchesNoPlayer) {
    engine.prefs().setInt("SOUND", 0);
    sound->PlaySoundFX(SoundManager::Clip{}, false);
    for (auto* player : players)
        EXPECT_EQ(player->volume, 0.5f);
}

// The first frame registers the manager and starts the looped music. The volume is still below 1
// then, and 40 frames later the fade is complete.
TEST_F(SoundManagerTest, StartingRegistersAndFadesTheMenuMusicIn) {
    frames(1);
    EXPECT_EQ(ObjectPooling::soundManager.get(), sound);
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_TRUE(bg->loop);
    EXPECT_LT(bg->volume, 1.0f);
    frames(40);
    EXPECT_FLOAT_EQ(bg->volume, 1.0f);
}

// The stop belongs to the end of the fade: after 10 frames the music is still audible, after 40 it
// has stopped at volume 0.
TEST_F(SoundManagerTest, OffSoundBgFadesOutThenStops) {
    frames(40);
    sound->OffSoundBg();
    frames(10);
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_GT(bg->volume, 0.0f);
    frames(30);
    EXPECT_FALSE(bg->isPlaying());
    EXPECT_FLOAT_EQ(bg->volume, 0.0f);
}

// Turning the music on must cancel the fade-out under way, or its final stop would still come and
// silence the music. The 60 frames leave time for such a late stop to happen.
TEST_F(SoundManagerTest, MusicTurnedBackOnDuringItsFadeOutKeepsPlaying) {
    frames(40);
    sound->OffSoundBg();
    frames(10);
    sound->OnSoundBg();
    frames(60);
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_FLOAT_EQ(bg->volume, 1.0f);
}

// Starting without a clip plays nothing but keeps the wish to play, so useMenuMusic starts the
// clip at once. After OffSoundBg that wish is gone, and the same call must leave the player
// silent.
TEST_F(SoundManagerTest, MenuMusicArrivingLateStartsIfItWasMeantToPlay) {
    bg->clip = nullptr;
    frames(1);
    EXPECT_FALSE(bg->isPlaying());
    sound->useMenuMusic(long_);
    EXPECT_TRUE(bg->isPlaying());

    sound->OffSoundBg();
    frames(40);
    sound->useMenuMusic(long_);
    EXPECT_FALSE(bg->isPlaying());
}

} // namespace
