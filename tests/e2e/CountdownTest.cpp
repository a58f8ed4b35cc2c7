// The countdown runs on the song's clock: from its "3" the song's time runs
// up on the sound device's clock through the pre-roll into the music, on one
// line, and the music takes over where the line meets it. The loading
// overlay has gone before the "3" shows.
#include <gtest/gtest.h>

#include "FindPopup.h"
#include "GameRun.h"
#include "SongInProcess.h"
#include "gameplay/GameManger.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "state/ISceneLoader.h"
#include "state/ObjectPooling.h"
#include "ui/Popup_PauseGame.h"

namespace {

bool countdownShows(const GameManger& game) {
    const auto* overlay = game.hud().cgStart.get();
    return overlay != nullptr && overlay->alpha == 1.0f;
}

// Frames until the countdown shows; the song's controller then, or nullptr.
GameManger* untilTheCount(platform::Engine& engine) {
    for (int frame = 0; frame < 60 * 30; ++frame) {
        engine.frame();
        if (GameManger* open = GameManger::THIS.get(); open != nullptr && countdownShows(*open))
            return open;
    }
    return nullptr;
}

TEST(CountdownTest, TheCountThePreRollAndTheMusicRunOnOneLineOfTheSongsClock) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    ASSERT_TRUE(run.session.problem().empty()) << run.session.problem();

    GameManger* game = untilTheCount(engine);
    ASSERT_NE(game, nullptr) << "the countdown never showed";
    ASSERT_NE(ObjectPooling::sceneLoader(), nullptr);
    EXPECT_FALSE(ObjectPooling::sceneLoader()->covering()) << "the loading overlay is gone before the \"3\"";
    const platform::Animator* count = game->hud().animStart.get();
    ASSERT_NE(count, nullptr);
    const float speed = game->hud().speedAnim;
    const double countSeconds = SongProgress::COUNTDOWN_SECONDS / speed;
    const double from = game->SongTime();
    const double device = engine.audio().deviceTime();
    // The count, and the arrows' lead when the first note needs a pre-roll, come before the music's zero.
    EXPECT_LE(from, -countSeconds + 1e-6);

    int countedFrames = 0;
    bool musicHeard = false;
    bool playing = false;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        engine.frame();
        const double song = game->SongTime();
        const double played = engine.audio().deviceTime() - device;
        ASSERT_NEAR(song - from, played, 1e-4) << "frame " << frame << ": one line, without a step";
        if (countdownShows(*game)) {
            ++countedFrames;
            // "3", "2", "1", "Go" are where the song's time has come to.
            EXPECT_NEAR(count->stateTime(), played * speed, 1e-3) << "frame " << frame;
            EXPECT_LT(song, from + countSeconds + 1e-6);
        }
        // From the frame after the music starts its player has a position.
        if (playing) {
            EXPECT_NEAR(game->hud().audioSourceMain->time(), song, 1e-4) << "the music goes on from the line";
            musicHeard = musicHeard || song > 0.5;
        }
        playing = game->state_Game == State_Game::Playing;
    }
    EXPECT_NEAR(countedFrames, countSeconds * 60.0, 1.0);
    EXPECT_TRUE(musicHeard);
}

// A pause during the count holds the count and the song's time line with
// it; going on, the count goes on from where it stood, then the music.
TEST(CountdownTest, APauseDuringTheCountHoldsItAndTheCountGoesOnFromThere) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    GameManger* game = untilTheCount(engine);
    ASSERT_NE(game, nullptr);
    const platform::Animator* count = game->hud().animStart.get();
    const double from = game->SongTime();
    for (int i = 0; i < 60; ++i)
        engine.frame();
    game->Button_Pause();
    engine.frame();
    const double held = game->SongTime();
    const float shown = count->stateTime();
    EXPECT_NEAR(held - from, 1.0, 1e-4) << "held where the pause came";
    for (int i = 0; i < 60 * 5; ++i)
        engine.frame();
    EXPECT_EQ(game->state_Game, State_Game::Pause);
    EXPECT_DOUBLE_EQ(game->SongTime(), held);
    EXPECT_FLOAT_EQ(count->stateTime(), shown);

    findPopup<Popup_PauseGame>(engine)->Button_Continune();
    const double device = engine.audio().deviceTime();
    engine.frame();
    EXPECT_EQ(game->state_Game, State_Game::None) << "still counting in";
    for (int i = 0; i < 60 * 10 && game->state_Game != State_Game::Playing; ++i) {
        engine.frame();
        ASSERT_NEAR(game->SongTime() - held, engine.audio().deviceTime() - device, 1e-4);
    }
    EXPECT_EQ(game->state_Game, State_Game::Playing);
    EXPECT_NEAR(engine.audio().deviceTime() - device, -held, 1.5 / 60)
        << "the rest of the count, then the music";
}

} // namespace
