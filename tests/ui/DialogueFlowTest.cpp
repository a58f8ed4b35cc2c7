// Dialogue scenes in the running game: the tutorial's opening dialogue before
// the countdown, its closing dialogue before the win popup, skipping, the
// first dialogue of a fresh save, and which replays show the dialogue again.
#include "FindPopup.h"
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTree.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/PlayerOptions.h"
#include "ui/DialogueWorld.h"
#include "ui/Popup_FailGame.h"
#include "ui/Popup_PauseGame.h"
#include "ui/Popup_WinGame.h"
#include "ui/UiTap.h"

namespace {

struct DialogueFlowTest : ::testing::Test {
    DialogueWorld world;

    bool countdownStarted() const { return world.game().hud().cgStart->alpha == 1.0f; }
    // Plays the song to its end without pressing anything.
    bool playToEnd() {
        return world.runUntil([&] { return world.game().state_Game != State_Game::None; },
                              GameWorld::framesFor(10.0f)) > 0 &&
               world.runUntil([&] { return world.game().state_Game != State_Game::Playing; },
                              GameWorld::framesFor(DialogueWorld::TRACK_SECONDS + 1.0f)) > 0;
    }
    void press(platform::Key key) {
        world.engine.input().simulateKey(key, true);
        world.engine.input().simulateKey(key, false);
        world.frames(1);
    }
    // Taps through every line of the running dialogue.
    void tapThrough(std::size_t lines) {
        for (std::size_t i = 0; i < lines; ++i) {
            ASSERT_TRUE(world.waitForLine()) << "line " << i;
            world.tap();
        }
    }
};

TEST_F(DialogueFlowTest, EscapeGoesToThePanelOnTopAndPausesOnlyTheBareStage) {
    ASSERT_TRUE(world.startTutorial());
    const auto popups = world.engine.findObjectsOfType<Popup_PauseGame>();
    ASSERT_EQ(popups.size(), 1u);
    const Popup_PauseGame& pause = *popups.front();
    press(platform::Key::Escape);
    EXPECT_TRUE(world.dialogue().isOpen());
    EXPECT_FALSE(pause.isOpen()) << "the dialogue covers the pause button";

    tapThrough(world.startLines().size());
    ASSERT_TRUE(world.runUntil([&] { return world.game().state_Game == State_Game::Playing; },
                               GameWorld::framesFor(10.0f)) > 0);
    press(platform::Key::Escape);
    EXPECT_EQ(world.game().state_Game, State_Game::Pause);
    EXPECT_TRUE(pause.isOpen());
    // Now the pause popup is on top and takes Escape itself: the song goes on.
    press(platform::Key::Escape);
    EXPECT_EQ(world.game().state_Game, State_Game::Playing);
    EXPECT_FALSE(pause.isOpen());
}

// Over a dialogue, which takes every tap, the song's pause button is not
// offered (a tap there would be the dialogue's), and SKIP sits clear of it.
TEST_F(DialogueFlowTest, ThePauseButtonIsNotOfferedOverADialogueAndSkipSitsClearOfIt) {
    // Not the save's very first dialogue, which has no SKIP.
    world.engine.prefs().setInt(ObjectTag::FIRST_PLAY_GAME, 1);
    ASSERT_TRUE(world.startTutorial());
    ASSERT_TRUE(world.waitForLine());
    platform::Button* pause = findButton(world.engine, "Canvas/SafeArea/Pause");
    ASSERT_NE(pause, nullptr);
    const auto* picture = pause->object().getComponent<platform::Image>();
    EXPECT_FALSE(picture->enabled()) << "no pause button drawn over the dialogue";
    EXPECT_FALSE(tapButton(world.engine, *pause));

    const auto drawnAt = [&](const platform::SceneObject& object) -> std::optional<platform::ScreenClip> {
        for (const platform::UiElement& element :
             platform::collectUi(world.engine, world.engine.renderer().screenSize())) {
            if (element.object == &object)
                return element.screen;
        }
        return std::nullopt;
    };
    const auto skipAt = drawnAt(world.dialogue().btn_skip->object());
    ASSERT_TRUE(skipAt);

    tapThrough(world.startLines().size());
    ASSERT_TRUE(world.runUntil([&] { return world.game().state_Game == State_Game::Playing; },
                               GameWorld::framesFor(10.0f)) > 0);
    EXPECT_TRUE(picture->enabled());
    const auto pauseAt = drawnAt(pause->object());
    ASSERT_TRUE(pauseAt);
    const bool overlap = skipAt->left < pauseAt->right && pauseAt->left < skipAt->right &&
                         skipAt->top < pauseAt->bottom && pauseAt->top < skipAt->bottom;
    EXPECT_FALSE(overlap) << "SKIP sits on the pause button";
    ASSERT_TRUE(tapButton(world.engine, *pause));
    world.frames(1);
    EXPECT_EQ(world.game().state_Game, State_Game::Pause);
}

TEST_F(DialogueFlowTest, TheOpeningDialogueRunsLineByLineAndTheCountdownFollowsItsLastLine) {
    ASSERT_TRUE(world.startTutorial());
    auto& dialogue = world.dialogue();
    const auto& lines = world.startLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(dialogue.isOpen());
    EXPECT_EQ(dialogue.stateConversation, StateConversation::Start);
    EXPECT_EQ(dialogue.maxCountStart, static_cast<std::int32_t>(lines.size()));

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int frames = world.runUntil([&] { return dialogue.isWaitingForTap(); });
        // Panel out, panel back, then half a second of typing (the first line began under the loading
        // overlay).
        if (i > 0) {
            // Counted from the frame of the tap; chained tweens may start within the frame that ended the
            // last one.
            EXPECT_NEAR(frames + 1, GameWorld::framesFor(0.7f), 2) << "line " << i;
        }
        EXPECT_EQ(dialogue.countStart, static_cast<std::int32_t>(i + 1));
        // A line that names the lane keys shows the ones bound (the defaults here).
        EXPECT_EQ(dialogue.txtConversation->text, PlayerOptions{}.withLaneKeys(lines[i].stringConversation));
        EXPECT_EQ(dialogue.txtConversation->visibleFraction, 1.0f);
        EXPECT_FALSE(countdownStarted()) << "line " << i;
        EXPECT_EQ(world.game().state_Game, State_Game::None);
        world.tap();
    }
    // The last tap closes the dialogue; the countdown starts once everything has moved out.
    EXPECT_TRUE(world.waitForCountdown());
    EXPECT_FALSE(dialogue.isOpen());
    EXPECT_EQ(dialogue.stateConversation, StateConversation::None);
    EXPECT_TRUE(world.runUntil([&] { return world.game().state_Game == State_Game::Playing; },
                               GameWorld::framesFor(10.0f)) > 0);
}

TEST_F(DialogueFlowTest, ATapOrAKeyWhileALineTypesIsIgnored) {
    ASSERT_TRUE(world.startTutorial());
    auto& dialogue = world.dialogue();
    const auto& lines = world.startLines();
    ASSERT_GE(lines.size(), 3u);
    tapThrough(1);
    world.frames(GameWorld::framesFor(0.4f));
    ASSERT_FALSE(dialogue.isWaitingForTap());
    const float typedSoFar = dialogue.txtConversation->visibleFraction;
    EXPECT_GT(typedSoFar, 0.0f);
    EXPECT_LT(typedSoFar, 1.0f);
    world.tap();
    press(platform::Key::Enter);
    EXPECT_EQ(dialogue.countStart, 1) << "the counter moves only when a line has typed";

    ASSERT_TRUE(world.waitForLine());
    EXPECT_EQ(dialogue.countStart, 2);
    EXPECT_EQ(dialogue.txtConversation->text, lines[1].stringConversation);
    world.frames(GameWorld::framesFor(1.0f));
    EXPECT_EQ(dialogue.countStart, 2) << "the ignored taps left nothing queued";
    // Once typed, a key goes on like a tap.
    press(platform::Key::Space);
    ASSERT_TRUE(world.waitForLine());
    EXPECT_EQ(dialogue.countStart, 3);
    EXPECT_EQ(dialogue.txtConversation->text, PlayerOptions{}.withLaneKeys(lines[2].stringConversation));
}

TEST_F(DialogueFlowTest, TheVeryFirstDialogueOfAFreshSaveCannotBeSkippedTheNextCan) {
    ASSERT_FALSE(world.engine.prefs().hasKey(ObjectTag::FIRST_PLAY_GAME));
    ASSERT_TRUE(world.startTutorial());
    EXPECT_FALSE(world.dialogue().btn_skip->object().activeSelf());
    EXPECT_EQ(world.engine.prefs().getInt(ObjectTag::FIRST_PLAY_GAME, 0), 1);

    world.game().Button_Restart();
    ASSERT_TRUE(world.waitForNewScene());
    EXPECT_TRUE(world.dialogue().isOpen());
    EXPECT_TRUE(world.dialogue().btn_skip->object().activeSelf());
}

TEST_F(DialogueFlowTest, SkippingAtTheSecondLineStartsTheSong) {
    world.engine.prefs().setInt(ObjectTag::FIRST_PLAY_GAME, 1);
    ASSERT_TRUE(world.startTutorial());
    auto& dialogue = world.dialogue();
    tapThrough(1);
    ASSERT_TRUE(world.waitForLine());
    ASSERT_EQ(dialogue.countStart, 2);

    world.click("btn_skip");
    // The skip interstitial runs its action one frame later; then everything moves out.
    EXPECT_TRUE(world.waitForCountdown());
    EXPECT_EQ(dialogue.countStart, dialogue.maxCountStart);
    EXPECT_FALSE(dialogue.isOpen());
    EXPECT_EQ(dialogue.stateConversation, StateConversation::None);
}

TEST_F(DialogueFlowTest, TheEndDialogueRunsAfterTheLastSongAndThenTheWinPopupOpens) {
    world.engine.prefs().setInt(ObjectTag::FIRST_PLAY_GAME, 1);
    ASSERT_TRUE(world.startTutorial());
    world.pool().cheat = true;
    tapThrough(world.startLines().size());
    ASSERT_TRUE(playToEnd());

    auto& dialogue = world.dialogue();
    EXPECT_EQ(world.game().state_Game, State_Game::Conversation);
    EXPECT_EQ(dialogue.stateConversation, StateConversation::End);
    EXPECT_TRUE(dialogue.isOpen());
    EXPECT_FALSE(findPopup<Popup_WinGame>(world.engine)->isOpen());
    for (std::size_t i = 0; i < world.endLines().size(); ++i) {
        ASSERT_TRUE(world.waitForLine());
        EXPECT_EQ(dialogue.txtConversation->text, world.endLines()[i].stringConversation);
        EXPECT_FALSE(findPopup<Popup_WinGame>(world.engine)->isOpen());
        world.tap();
    }
    EXPECT_GT(world.runUntil([&] { return findPopup<Popup_WinGame>(world.engine)->isOpen(); },
                             GameWorld::framesFor(1.0f)),
              0);
    EXPECT_EQ(world.game().state_Game, State_Game::GameWin);
    EXPECT_FALSE(dialogue.isOpen());
}

TEST_F(DialogueFlowTest, SkippingTheEndDialogueRunsTheWinStep) {
    world.engine.prefs().setInt(ObjectTag::FIRST_PLAY_GAME, 1);
    ASSERT_TRUE(world.startTutorial());
    world.pool().cheat = true;
    tapThrough(world.startLines().size());
    ASSERT_TRUE(playToEnd());
    ASSERT_TRUE(world.waitForLine());

    world.click("btn_skip");
    EXPECT_GT(world.runUntil([&] { return findPopup<Popup_WinGame>(world.engine)->isOpen(); },
                             GameWorld::framesFor(1.0f)),
              0);
    EXPECT_EQ(world.game().state_Game, State_Game::GameWin);
    EXPECT_LT(world.dialogue().countEnd, world.dialogue().maxCountEnd);
}

TEST_F(DialogueFlowTest, ASkipRacingTheLastTapRunsTheWinStepOnce) {
    world.engine.prefs().setInt(ObjectTag::FIRST_PLAY_GAME, 1);
    ASSERT_TRUE(world.startTutorial());
    world.pool().cheat = true;
    tapThrough(world.startLines().size());
    ASSERT_TRUE(playToEnd());
    tapThrough(world.endLines().size() - 1);
    ASSERT_TRUE(world.waitForLine());

    // The skip lands a frame after the tap on the last line has begun the close, and
    // (as after a long advert) once more when the dialogue is over.
    world.dialogue().Button_Skip();
    world.dialogue().NextConversationStart();
    // The won tutorial moves the player on to the story after it; each further
    // win step would move on once more.
    const auto& stories = world.pool().dataStory.listStory;
    ASSERT_GE(stories.size(), 3u);
    ASSERT_EQ(stories[0].idStory, ID_STORY{1});
    ASSERT_GT(world.runUntil([&] { return findPopup<Popup_WinGame>(world.engine)->isOpen(); },
                             GameWorld::framesFor(1.0f)),
              0);
    EXPECT_EQ(world.pool().idStory, stories[1].idStory);
    world.dialogue().Skip(); // the skip's continuation, once the advert is over
    world.frames(GameWorld::framesFor(1.0f));
    EXPECT_EQ(world.pool().idStory, stories[1].idStory);
    EXPECT_EQ(world.game().state_Game, State_Game::GameWin);
    EXPECT_TRUE(findPopup<Popup_WinGame>(world.engine)->isOpen());
}

TEST_F(DialogueFlowTest, ARetryFromTheFailPopupSkipsTheOpeningDialogue) {
    ASSERT_TRUE(world.startTutorial());
    tapThrough(world.startLines().size());
    // The song's one note goes by unpressed: the bar leans to the opponent.
    ASSERT_TRUE(playToEnd());
    ASSERT_EQ(world.game().state_Game, State_Game::GameFail);

    findPopup<Popup_FailGame>(world.engine)->Button_Restart();
    ASSERT_TRUE(world.waitForNewScene());
    EXPECT_FALSE(world.dialogue().isOpen());
    // Straight to the countdown, once the loading overlay has gone.
    EXPECT_TRUE(world.waitForCountdown());
    EXPECT_FALSE(world.dialogue().isOpen());
}

TEST_F(DialogueFlowTest, AReplayFromTheWinPopupShowsTheOpeningDialogueAgain) {
    ASSERT_TRUE(world.startTutorial());
    world.pool().cheat = true;
    tapThrough(world.startLines().size());
    ASSERT_TRUE(playToEnd());
    tapThrough(world.endLines().size());
    ASSERT_GT(world.runUntil([&] { return findPopup<Popup_WinGame>(world.engine)->isOpen(); },
                             GameWorld::framesFor(1.0f)),
              0);

    findPopup<Popup_WinGame>(world.engine)->Button_Replay();
    ASSERT_TRUE(world.waitForNewScene());
    EXPECT_EQ(world.pool().iD_MUSIC, ID_MUSIC{22});
    EXPECT_TRUE(world.dialogue().isOpen());
    EXPECT_EQ(world.dialogue().stateConversation, StateConversation::Start);
    EXPECT_FALSE(countdownStarted());
}

} // namespace
