// The fail popup: its button layout on the last song, the game-over sound and
// fail loop in real time, retry and skip.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/GameManger.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlaySceneParts.h"
#include "scenes/Templates.h"
#include "scenes/TemplatesUi.h"
#include "sound/SoundManager.h"
#include "state/ObjectPooling.h"
#include "ui/GameWorld.h"
#include "ui/Popup_FailGame.h"

namespace {

// Opens the fail popup through the game's own screens, with a pool, a game manager and a canvas
// but no song being played. The popup has to be built before it is handed to wireScreens, since
// that call ties it to the manager the tests open it from. The tests then call the popup's methods
// directly and read the effects on its buttons and sounds, the pool's restart flag and the game
// state.
struct Popup_FailGameTest : ::testing::Test {
    GameWorld world;
    platform::Engine& engine = world.engine;
    ObjectPooling* pool = nullptr;
    GameManger* game = nullptr;
    Popup_FailGame* popup = nullptr;

    void SetUp() override {
        pool = &engine.createObject("ObjectPooling").addComponent<ObjectPooling>();
        game = &engine.createObject("GameManger").addComponent<GameManger>();
        popup = buildFailPopup(engine, ui_kit::canvas(engine, "Canvas", 0)).get();
        SongPopups popups;
        popups.fail = platform::Ref<Popup_FailGame>(popup);
        wireScreens(*game, popups);
    }

    static platform::Vec2 at(const platform::Ref<platform::Button>& button) {
        return button->object().getComponent<platform::RectTransform>()->anchoredPosition;
    }
};

TEST_F(Popup_FailGameTest, TheLastSongHidesSkipAndMovesTheOtherTwo) {
    // Both positions are noted before the first call, because SetPosButton(true) later moves these
    // buttons and false is expected to leave them where they were built.
    const platform::Vec2 restart = at(popup->btn_Restart);
    const platform::Vec2 home = at(popup->btn_Home);

    popup->SetPosButton(false);
    EXPECT_TRUE(popup->btn_Skip->object().activeSelf());
    EXPECT_EQ(at(popup->btn_Restart), restart);
    EXPECT_EQ(at(popup->btn_Home), home);

    popup->SetPosButton(true);
    EXPECT_FALSE(popup->btn_Skip->object().activeSelf());
    EXPECT_EQ(at(popup->btn_Restart), (platform::Vec2{0, -250}));
    EXPECT_EQ(at(popup->btn_Home), (platform::Vec2{0, -475}));
}

TEST_F(Popup_FailGameTest, GameOverSoundsAtOnceAndTheLoopAfterThreeRealSeconds) {
    auto& soundObject = engine.createObject("SoundManager");
    auto& sound = soundObject.addComponent<SoundManager>();
    auto& fx = soundObject.addComponent<platform::AudioSource>();
    // Starts at half volume so that the 1.0 expected after opening shows that this source was
    // used.
    fx.volume = 0.5f;
    sound.listFxSound.emplace_back(&fx);
    world.frames(1);
    auto gameOver = std::make_shared<platform::AudioClip>();
    gameOver->samples.assign(48000 * 2, 0.0f);
    popup->acGameOver = gameOver;
    engine.prefs().setInt("SOUND", 1);
    pool->m_Score = 0;

    // With scaled time stopped, a wait that followed the game clock would not end, so the loop can
    // start only if it counts real time.
    engine.time().timeScale = 0.0f;
    // The pool's score is 0, so the 321 on the label must come from this argument.
    game->hud().screens.openFail(321, false);
    EXPECT_EQ(fx.volume, 1.0f) << "the game-over clip went through the effect pool";
    EXPECT_EQ(popup->txtScore->text, "Score:321");

    auto* loop = popup->audioSource.get();
    ASSERT_NE(loop, nullptr);
    loop->clip = gameOver;
    // Stops two frames short of three seconds and then runs four more, which pins the start of the
    // loop to within two frames either way.
    world.frames(GameWorld::framesFor(3.0f) - 2);
    EXPECT_FALSE(loop->isPlaying());
    world.frames(4);
    EXPECT_TRUE(loop->isPlaying()) << "starts after three real seconds";
    world.frames(GameWorld::framesFor(0.6f));
    EXPECT_FLOAT_EQ(loop->volume, 1.0f);
}

TEST_F(Popup_FailGameTest, RetryMarksTheRestartSoTheDialogueIsSkipped) {
    pool->isRestart = false;
    popup->Button_Restart();
    EXPECT_TRUE(pool->isRestart);
}

TEST_F(Popup_FailGameTest, TheSkipRewardWinsTheFailedSong) {
    pool->typeForPlaying = TypeForPlaying::FreePlay;
    // The failed state is set by hand, so the win that follows can be put down to the reward
    // callback alone.
    game->state_Game = State_Game::GameFail;
    popup->CallBackSkipSong();
    EXPECT_EQ(game->state_Game, State_Game::GameWin);
}

} // namespace
