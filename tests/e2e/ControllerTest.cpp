// A game controller through a song: Start pauses, over the pause popup the
// d-pad moves the focus ring and no face button plays a lane, A presses the
// focused button and B continues, as Escape does.
#include "FindPopup.h"
#include <gtest/gtest.h>

#include "GameRun.h"
#include "SongInProcess.h"
#include "gameplay/GameManger.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "ui/Popup_PauseGame.h"

namespace {

TEST(ControllerTest, StartPausesAndThePadDrivesThePausePopup) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    ASSERT_TRUE(run.session.problem().empty()) << run.session.problem();
    GameManger* game = run.playUntil(4.0f);
    ASSERT_NE(game, nullptr);
    auto press = [&](platform::Key button) { run.press(button); };
    using platform::Key;

    press(Key::PadStart);
    ASSERT_EQ(game->state_Game, State_Game::Pause);
    ASSERT_TRUE(findPopup<Popup_PauseGame>(engine)->isOpen());
    const float misses = game->score().countMiss;
    for (const Key button : {Key::PadRight, Key::PadRight, Key::PadLeft, Key::PadX, Key::PadY})
        press(button);
    EXPECT_EQ(game->score().countMiss, misses) << "a pad button over the popup is no lane press";
    const platform::Button* focused = engine.ui().focusedButton().get();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->object().name, "btn_Continue");
    press(Key::PadA);
    EXPECT_EQ(game->state_Game, State_Game::Playing);

    // B backs out of the popup as Escape does: the song goes on.
    press(Key::PadStart);
    ASSERT_EQ(game->state_Game, State_Game::Pause);
    press(Key::PadB);
    EXPECT_EQ(game->state_Game, State_Game::Playing);
    EXPECT_FALSE(findPopup<Popup_PauseGame>(engine)->isOpen());

    // Pulled out mid-song, the pad pauses it.
    engine.input().simulateAppEvent(platform::AppEvent::ControllerLost);
    engine.frame();
    EXPECT_EQ(game->state_Game, State_Game::Pause);
}

} // namespace
