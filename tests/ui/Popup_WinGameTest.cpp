// The win popup's coins: by difficulty, tripled in story mode, five times
// after the reward, credited only when the player leaves for home.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/GameManger.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlaySceneParts.h"
#include "scenes/Templates.h"
#include "scenes/TemplatesUi.h"
#include "state/ObjectPooling.h"
#include "ui/GameWorld.h"
#include "ui/Popup_WinGame.h"

namespace {

// Opens a fresh win popup for a given play type and difficulty and compares the coins it offers
// with the balance saved under COIN. The offer is worked out from what the pool holds, so both
// values are set before the popup opens. Showing the offer leaves the balance alone; the reward
// callback and the home button are what add to it.
struct Popup_WinGameTest : ::testing::Test {
    GameWorld world;
    platform::Engine& engine = world.engine;
    ObjectPooling* pool = nullptr;
    GameManger* game = nullptr;
    platform::SceneObject* canvas = nullptr;

    void SetUp() override {
        pool = &engine.createObject("ObjectPooling").addComponent<ObjectPooling>();
        game = &engine.createObject("GameManger").addComponent<GameManger>();
        canvas = &ui_kit::canvas(engine, "Canvas", 0);
        // The starting balance for the sums below: 75 + 20 = 95 after going home, 75 + 750 = 825
        // after the reward.
        engine.prefs().setInt("COIN", 75);
    }

    Popup_WinGame& openPopup(TypeForPlaying type, DIFFICULT difficulty, float score = 0) {
        pool->typeForPlaying = type;
        pool->typeDifficult = difficulty;
        auto& popup = *buildWinPopup(engine, *canvas);
        SongPopups popups;
        popups.win = platform::Ref<Popup_WinGame>(&popup);
        // Must come before openWin, which reaches the popup through the game's screens. Each call
        // wires the newest popup, so a test may open several in turn.
        wireScreens(*game, popups);
        game->hud().screens.openWin(score);
        return popup;
    }
};

TEST_F(Popup_WinGameTest, ShowsTheCoinsOfTheDifficultyTripledInStoryMode) {
    // The base is 20 for easy, 30 for normal, 50 for hard and 0 for None. Story mode triples it,
    // so hard gives 150 and easy 60, while the tutorial pays the plain 50.
    const struct {
        TypeForPlaying type;
        DIFFICULT difficulty;
        const char* claim;
    } cases[] = {
        {TypeForPlaying::StoryMode, DIFFICULT::hard, "+150"},
        {TypeForPlaying::StoryMode, DIFFICULT::easy, "+60"},
        {TypeForPlaying::FreePlay, DIFFICULT::easy, "+20"},
        {TypeForPlaying::FreePlay, DIFFICULT::normal, "+30"},
        {TypeForPlaying::Tutorial, DIFFICULT::hard, "+50"},
        {TypeForPlaying::FreePlay, DIFFICULT::None, "+0"},
    };
    for (const auto& c : cases) {
        auto& popup = openPopup(c.type, c.difficulty, 1234);
        EXPECT_EQ(popup.txtCoinClaim->text, c.claim) << "difficulty " << static_cast<int>(c.difficulty);
        EXPECT_EQ(popup.txtScore->text, "Score:1234");
        // Still the saved 75, as the offered coins are not counted in yet.
        EXPECT_EQ(popup.txtUserCoin->text, "75");
        EXPECT_TRUE(popup.isOpen());
    }
}

TEST_F(Popup_WinGameTest, TheRewardMultipliesByFiveAndCreditsAtOnce) {
    auto& popup = openPopup(TypeForPlaying::StoryMode, DIFFICULT::hard);
    EXPECT_EQ(engine.prefs().getInt("COIN"), 75);

    popup.CallBack_Claim_x5();

    // 50 for hard, times 3 for story mode, times 5 for the reward, makes 750. The balance takes
    // that full sum without the home button being pressed.
    EXPECT_EQ(popup.txtCoinClaim->text, "+750");
    EXPECT_EQ(engine.prefs().getInt("COIN"), 75 + 750);
}

TEST_F(Popup_WinGameTest, NextAndReplayCreditNothingButHomeDoes) {
    auto& popup = openPopup(TypeForPlaying::FreePlay, DIFFICULT::easy);
    EXPECT_EQ(popup.txtCoinClaim->text, "+20");
    popup.Button_Next();
    popup.Button_Replay();
    EXPECT_EQ(engine.prefs().getInt("COIN"), 75);

    // The offer of 20 outlasts the two earlier presses and is added here once.
    popup.Button_Home();
    EXPECT_EQ(engine.prefs().getInt("COIN"), 95);
}

TEST_F(Popup_WinGameTest, AScoreWithAFractionKeepsIt) {
    auto& popup = openPopup(TypeForPlaying::FreePlay, DIFFICULT::easy, 12.5f);
    // The fraction appears only when there is one: 12.5 keeps its decimal, while 1234 in the table
    // test above reads without any.
    EXPECT_EQ(popup.txtScore->text, "Score:12.5");
}

} // namespace
