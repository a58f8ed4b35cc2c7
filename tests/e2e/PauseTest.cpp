// Pausing freezes the arrows, the characters and the music; continuing
// resumes them together, so the arrows still sit on the music. Leaving the
// app pauses too, and so does losing the keyboard while the setting is on.
#include "FindPopup.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "SongInProcess.h"
#include "gameplay/ArrowMove.h"
#include "gameplay/GameManger.h"
#include "gameplay/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "state/ObjectTag.h"
#include "ui/PanelOptions.h"
#include "ui/Popup_PauseGame.h"

namespace {

struct ArrowAt {
    platform::Ref<ArrowMove> arrow;
    float y;
};

std::vector<ArrowAt> arrowsNow(platform::Engine& engine) {
    std::vector<ArrowAt> out;
    for (auto* arrow : engine.findObjectsOfType<ArrowMove>())
        out.push_back({platform::Ref<ArrowMove>(arrow), arrow->object().position().y});
    return out;
}

TEST(PauseTest, PauseFreezesTheSongAndContinueResumesItInSync) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    ASSERT_TRUE(run.session.problem().empty()) << run.session.problem();

    // Into the song, with arrows on their way.
    GameManger* game = run.playUntil(6.0f, [&] { return !arrowsNow(engine).empty(); });
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->state_Game, State_Game::Playing);

    const float musicAtPause = game->hud().audioSourceMain->time();
    const auto before = arrowsNow(engine);
    auto* player = game->hud().playerController->anim.get();
    ASSERT_NE(player, nullptr);
    const float playerTime = player->stateTime();

    game->Button_Pause();
    engine.frame();
    const float musicPaused = game->hud().audioSourceMain->time();
    for (int i = 0; i < 120; ++i)
        engine.frame();
    EXPECT_EQ(game->state_Game, State_Game::Pause);
    EXPECT_TRUE(findPopup<Popup_PauseGame>(engine)->isOpen());
    EXPECT_FLOAT_EQ(game->hud().audioSourceMain->time(), musicPaused);
    EXPECT_NEAR(musicPaused, musicAtPause, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(player->stateTime(), playerTime);
    for (const auto& [arrow, y] : before) {
        if (arrow) {
            EXPECT_FLOAT_EQ(arrow->object().position().y, y);
        }
    }

    // The options open over the pause popup, without calibration; the song stays paused.
    findPopup<Popup_PauseGame>(engine)->Button_Options();
    engine.frame();
    auto* panel = engine.findObjectsOfType<PanelOptions>().front();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_FALSE(panel->object().findChild("Frame/BtnCalibrate")->activeSelf());
    panel->Button_MusicDown();
    panel->Button_Close();
    engine.frame();
    EXPECT_EQ(game->state_Game, State_Game::Pause);
    EXPECT_FLOAT_EQ(game->hud().audioSourceMain->time(), musicPaused);

    findPopup<Popup_PauseGame>(engine)->Button_Continune();
    for (int i = 0; i < 60; ++i)
        engine.frame();
    EXPECT_EQ(game->state_Game, State_Game::Playing);
    const float played = game->hud().audioSourceMain->time() - musicPaused;
    EXPECT_NEAR(played, 1.0f, 2.0f / 60.0f);
    // Every arrow moved exactly as far as the music played on.
    const float speed = game->travel().distanceTwoArrow / game->travel().speedMoveArrow;
    int moved = 0;
    for (const auto& [arrow, y] : before) {
        if (!arrow)
            continue;
        EXPECT_NEAR(arrow->object().position().y - y, speed * played, speed * 2.0f / 60.0f);
        ++moved;
    }
    EXPECT_GT(moved, 0);
}

struct AwayCase {
    const char* name;
    platform::AppEvent event;
    // The "pause when unfocused" setting, or unset for the default.
    int pauseWhenUnfocused;
    bool pauses;
};

class AwayTest : public testing::TestWithParam<AwayCase> {};

TEST_P(AwayTest, LeavingTheAppPausesTheSongInPlay) {
    const AwayCase& away = GetParam();
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    ASSERT_TRUE(run.session.problem().empty()) << run.session.problem();
    if (away.pauseWhenUnfocused >= 0)
        engine.prefs().setBool(ObjectTag::PAUSE_WHEN_UNFOCUSED, away.pauseWhenUnfocused == 1);

    GameManger* game = run.playUntil(4.0f);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->state_Game, State_Game::Playing);

    engine.input().simulateAppEvent(away.event);
    engine.frame();
    const float music = game->hud().audioSourceMain->time();
    const float misses = game->score().countMiss;
    // Far longer than the song's remaining bar could stand with nobody there.
    for (int i = 0; i < 60 * 30; ++i)
        engine.frame();
    if (away.pauses) {
        EXPECT_EQ(game->state_Game, State_Game::Pause);
        EXPECT_TRUE(findPopup<Popup_PauseGame>(engine)->isOpen());
        EXPECT_FLOAT_EQ(game->hud().audioSourceMain->time(), music);
        EXPECT_EQ(game->score().countMiss, misses);
    } else {
        // The song went on without the player: its arrows passed unhit.
        EXPECT_NE(game->state_Game, State_Game::Pause);
        EXPECT_FALSE(findPopup<Popup_PauseGame>(engine)->isOpen());
        EXPECT_GT(game->score().countMiss, misses);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AppEvents, AwayTest,
    testing::Values(AwayCase{"Backgrounded", platform::AppEvent::Background, -1, true},
                    AwayCase{"BackgroundedWithFocusPauseOff", platform::AppEvent::Background, 0, true},
                    AwayCase{"FocusLostByDefault", platform::AppEvent::FocusLost, -1, true},
                    AwayCase{"FocusLostWithFocusPauseOff", platform::AppEvent::FocusLost, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PauseKeysTest, OverThePausePopupTheArrowsMoveItsFocusAndEnterContinues) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    ASSERT_TRUE(run.session.problem().empty()) << run.session.problem();
    GameManger* game = run.playUntil(4.0f);
    ASSERT_NE(game, nullptr);
    auto key = [&](platform::Key k) {
        engine.input().simulateKey(k, true);
        engine.input().simulateKey(k, false);
        engine.frame();
    };
    key(platform::Key::Escape);
    ASSERT_EQ(game->state_Game, State_Game::Pause);
    const float misses = game->score().countMiss;
    // Continue first, then Home beside it, then back.
    for (const platform::Key k : {platform::Key::Right, platform::Key::Right, platform::Key::Left})
        key(k);
    EXPECT_EQ(game->score().countMiss, misses) << "an arrow over the popup is no lane press";
    const platform::Button* focused = engine.ui().focusedButton().get();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->object().name, "btn_Continue");
    key(platform::Key::Enter);
    EXPECT_EQ(game->state_Game, State_Game::Playing);
    EXPECT_FALSE(findPopup<Popup_PauseGame>(engine)->isOpen());
}

} // namespace
