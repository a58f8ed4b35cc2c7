// The whole game from the keyboard alone, and from a game controller alone,
// as a player without mouse or touch plays it: first start, the tutorial won,
// home, free play, a song paused and continued, then lost, and home again.
// Every step is a key or button press; the test reads the screen only where a
// player would look (which button the focus ring is on, whether a popup or a
// line of dialogue is showing).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "FindPopup.h"
#include "HomeGame.h"
#include "app/CommandLine.h"
#include "gameplay/GameManger.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "state/ObjectPooling.h"
#include "ui/MenuHome.h"
#include "ui/MyListItemViewsHolder.h"
#include "ui/Popup_Conversation.h"
#include "ui/Popup_FailGame.h"
#include "ui/Popup_PauseGame.h"
#include "ui/Popup_WinGame.h"
#include "ui/UI_FreePlay.h"

namespace {

using platform::Key;

// The short songs' player notes (HomeGame): one a lane in turn, 300 ms apart from 600 ms.
constexpr int NOTES = 8;
double noteMs(int i) {
    return 600.0 + 300.0 * i;
}

// What the player presses for each thing.
struct Controls {
    const char* name;
    // Lanes 0-3, and the focus ring's moves down, right, up, left.
    Key lanes[4];
    Key moves[4];
    Key confirm;
    Key pause;
};

class KeyboardPlayer {
  public:
    KeyboardPlayer(HomeGame& game, const Controls& controls) : game_(game), controls_(controls) {}

    void press(Key key) {
        game_.engine.input().simulateKey(key, true);
        game_.engine.input().simulateKey(key, false);
        game_.engine.frame();
    }

    // Moves the focus ring with the arrow keys until it is on a button that
    // `wanted` picks, as a player scans a panel: down each column in turn
    // (going round at its end) and one step across, then the same along the
    // rows, each way.
    bool focusOn(const std::function<bool(const platform::Button&)>& wanted) {
        const Key* moves = controls_.moves; // down, right, up, left
        const std::pair<Key, Key> scans[] = {
            {moves[0], moves[1]}, {moves[1], moves[0]}, {moves[2], moves[3]}, {moves[3], moves[2]}};
        for (const auto& [along, across] : scans) {
            for (int line = 0; line < 8; ++line) {
                for (int step = 0; step < 8; ++step) {
                    const platform::Button* focused = game_.engine.ui().focusedButton().get();
                    if (focused != nullptr && wanted(*focused))
                        return true;
                    press(along);
                }
                press(across);
            }
        }
        return false;
    }
    bool focusOn(const std::string& name) {
        return focusOn([&name](const platform::Button& b) { return b.object().name == name; });
    }

    // Plays the song in play: reads the dialogue through with Enter, presses
    // the first `hits` notes on their time and lets the rest go by, until
    // `done` holds.
    bool play(int hits, const std::function<bool()>& done, float seconds = 60.0f) {
        int next = 0;
        Key held{};
        bool holding = false;
        return game_.runUntil(
            [&] {
                if (holding) {
                    game_.engine.input().simulateKey(held, false);
                    holding = false;
                }
                if (auto* dialogue = Popup_Conversation::THIS.get();
                    dialogue != nullptr && dialogue->isWaitingForTap()) {
                    game_.engine.input().simulateKey(controls_.confirm, true);
                    game_.engine.input().simulateKey(controls_.confirm, false);
                }
                const GameManger* song = GameManger::THIS.get();
                if (song != nullptr && song->state_Game == State_Game::Playing && next < hits) {
                    const auto* music = song->hud().audioSourceMain.get();
                    if (music != nullptr && music->isPlaying() && music->time() * 1000.0 >= noteMs(next)) {
                        held = controls_.lanes[next++ % 4];
                        holding = true;
                        game_.engine.input().simulateKey(held, true);
                    }
                }
                return done();
            },
            seconds);
    }

    Popup_FailGame* failPopup() const { return findPopup<Popup_FailGame>(game_.engine); }

  private:
    HomeGame& game_;
    const Controls& controls_;
};

class NoPointerRunTest : public testing::TestWithParam<Controls> {};

TEST_P(NoPointerRunTest, FirstStartToTheTutorialsWinThenFreePlayPausedAndLostAndHome) {
    HomeGame game(true, [](CommandLine& options) { options.autoplay = false; });
    const Controls& controls = GetParam();
    KeyboardPlayer player(game, controls);

    // The very first start goes into the tutorial; every note hit wins it.
    ASSERT_TRUE(player.play(NOTES, [&] { return GameManger::THIS.get() != nullptr; }));
    EXPECT_EQ(game.pool().typeForPlaying, TypeForPlaying::Tutorial);
    ASSERT_TRUE(player.play(NOTES, [&] { return game.winPopup() != nullptr && game.winPopup()->isOpen(); }));
    EXPECT_EQ(GameManger::THIS->score().countMiss, 0.0f);

    ASSERT_TRUE(player.focusOn("btn_Home"));
    player.press(controls.confirm);
    ASSERT_TRUE(game.awaitHome());

    // Home → free play → the first song the list lets us play.
    ASSERT_TRUE(player.focusOn("BtnFreePlay"));
    player.press(controls.confirm);
    ASSERT_TRUE(game.runUntil([&] { return game.menu().uiFreePlay->isOpen(); }, 2));
    ASSERT_TRUE(player.focusOn(MyListItemViewsHolder::BUTTON_PLAY));
    player.press(controls.confirm);
    ASSERT_TRUE(game.runUntil([&] { return GameManger::THIS.get() != nullptr; }));
    EXPECT_EQ(game.pool().typeForPlaying, TypeForPlaying::FreePlay);

    // Two notes in, Escape (Start) pauses; the popup's Continue goes on.
    ASSERT_TRUE(player.play(2, [&] { return GameManger::THIS->score().combo >= 2; }));
    player.press(controls.pause);
    ASSERT_EQ(GameManger::THIS->state_Game, State_Game::Pause);
    ASSERT_TRUE(player.focusOn("btn_Continue"));
    player.press(controls.confirm);
    ASSERT_EQ(GameManger::THIS->state_Game, State_Game::Playing);

    // The rest go by unplayed: the song is lost, and its popup leads home.
    ASSERT_TRUE(
        player.play(0, [&] { return player.failPopup() != nullptr && player.failPopup()->isOpen(); }));
    EXPECT_GT(GameManger::THIS->score().countMiss, 0.0f);
    ASSERT_TRUE(player.focusOn("btn_Home"));
    player.press(controls.confirm);
    ASSERT_TRUE(game.awaitHome());
    EXPECT_TRUE(game.menu().uiFreePlay->isOpen()) << "home reopens the panel the song was started from";
}

INSTANTIATE_TEST_SUITE_P(Controls, NoPointerRunTest,
                         testing::Values(Controls{"Keyboard",
                                                  {Key::Left, Key::Down, Key::Up, Key::Right},
                                                  {Key::Down, Key::Right, Key::Up, Key::Left},
                                                  Key::Enter,
                                                  Key::Escape},
                                         // The d-pad plays and moves the ring; the face buttons play too.
                                         Controls{"Controller",
                                                  {Key::PadX, Key::PadDown, Key::PadY, Key::PadRight},
                                                  {Key::PadDown, Key::PadRight, Key::PadUp, Key::PadLeft},
                                                  Key::PadA,
                                                  Key::PadStart}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
