// Free play: the recycled song list with locked and unlocked rows, coin
// unlocks, the one-time play after a rewarded advert, and the song start.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/HomeWorld.h"
#include "ui/MenuHome.h"
#include "ui/RecordingAdverts.h"
#include "ui/UI_FreePlay.h"

namespace {

// Reads the object's own active flag, which says nothing about whether its parents are active.
bool shown(const platform::Component* view) {
    return view->object().activeSelf();
}

// Each test gets a booted world whose adverts are recorded, so it can check which were asked for.
// The recorder goes in after boot and before the panel is opened.
struct FreePlayTest : ::testing::Test {
    HomeWorld world;
    RecordingAdverts* adverts = nullptr;

    void SetUp() override {
        world.boot();
        adverts = &RecordingAdverts::install(world.pool());
    }
    platform::PreferenceStore& prefs() { return world.engine.prefs(); }
    UI_FreePlay& panel() const { return *world.menu().uiFreePlay; }
    // Taps the home button, then allows 60 frames for both the panel to open and the list to fill,
    // as rows are looked up right after this. A failed ASSERT returns from this helper, not from
    // the test that called it.
    void open() {
        ASSERT_TRUE(world.tap("MenuHome/BtnFreePlay"));
        ASSERT_GT(world.runUntil([&] { return panel().isOpen() && world.songList().itemCount() > 0; }, 60),
                  0);
    }
    // An unlocked row shows its name in txtNameSong with the score and the play button, and hides
    // the locked title and both unlock buttons. A song with no saved score is expected to read
    // "Score 0".
    void expectUnlockedRow(const MyListItemViewsHolder& row, const std::string& name, int best) const {
        EXPECT_EQ(row.background->picture, world.songList().sprOn);
        EXPECT_TRUE(shown(row.txtNameSong.get()));
        EXPECT_EQ(row.txtNameSong->text, name);
        EXPECT_FALSE(shown(row.txtNameSongLock.get()));
        EXPECT_TRUE(shown(row.txtHighScore.get()));
        EXPECT_EQ(row.txtHighScore->text, "Score " + std::to_string(best));
        EXPECT_TRUE(shown(row.btnPlay.get()));
        EXPECT_FALSE(shown(row.btnAdsUnlock.get()));
        EXPECT_FALSE(shown(row.btnCoinUnlock.get()));
    }
    // The reverse of the unlocked row: the name moves to txtNameSongLock, the score and play
    // button go, and both ways to unlock appear. The price is read from the coin button's first
    // child.
    void expectLockedRow(const MyListItemViewsHolder& row, const std::string& name) const {
        EXPECT_EQ(row.background->picture, world.songList().sprOff);
        EXPECT_FALSE(shown(row.txtNameSong.get()));
        EXPECT_TRUE(shown(row.txtNameSongLock.get()));
        EXPECT_EQ(row.txtNameSongLock->text, name);
        EXPECT_FALSE(shown(row.txtHighScore.get()));
        EXPECT_FALSE(shown(row.btnPlay.get()));
        EXPECT_TRUE(shown(row.btnAdsUnlock.get()));
        EXPECT_TRUE(shown(row.btnCoinUnlock.get()));
        EXPECT_EQ(row.btnCoinUnlock->object().child(0)->getComponent<platform::Text>()->text, "200");
    }
    // Scrolls until the row of `position` is visible.
    MyListItemViewsHolder& scrollTo(int position) {
        // A row may exist while its lower edge is still below the list's, where a tap on its
        // buttons could miss, so scrolling goes on until that edge is inside. The wheel turns one
        // way and nothing bounds the loop: the position must exist and must not lie above the rows
        // in view.
        while (world.rowShowing(position) == nullptr ||
               world.rowShowing(position)->root->getComponent<platform::RectTransform>()->canvasRect().y <
                   world.songList().object().getComponent<platform::RectTransform>()->canvasRect().y)
            world.songList().wheel(1);
        return *world.rowShowing(position);
    }
};

TEST_F(FreePlayTest, HasOneRowPerSongButTheFirst) {
    open();
    // Rows are asked for by song position, so the first row is 1 and position 0 has none.
    EXPECT_EQ(world.songList().itemCount(), static_cast<int>(world.pool().dataSong.listSong.size()) - 1);
    ASSERT_NE(world.rowShowing(1), nullptr);
    EXPECT_NE(world.songList().sprOn, world.songList().sprOff);
    // Only the rows in view exist.
    EXPECT_LT(world.songList().visibleRows().size(), 7u);
}

TEST(FreePlayListTest, StaysEmptyForHalfASecondAfterTheHomeSceneStarts) {
    HomeWorld world;
    world.enterHome();
    // 0.45 s is 27 frames and 0.1 s is 6 more, so the two checks fall at frames 27 and 33, on
    // either side of the half second at frame 30.
    world.frames(GameWorld::framesFor(0.45f));
    EXPECT_EQ(world.songList().itemCount(), 0);
    world.frames(GameWorld::framesFor(0.1f));
    EXPECT_GT(world.songList().itemCount(), 0);
}

TEST_F(FreePlayTest, AFreshSaveUnlocksTheFirstThreeRowsOnly) {
    // A score saved for song 2 alone shows that each row reads its own song's key: rows 1 and 3
    // must still say 0.
    prefs().setInt(ObjectTag::highScoreSongKey(2), 4321);
    open();
    expectUnlockedRow(*world.rowShowing(1), "Sunny Side", 0);
    expectUnlockedRow(*world.rowShowing(2), "Backyard Brawl", 4321);
    expectUnlockedRow(*world.rowShowing(3), "Rooftop Rumble", 0);
    // Row 4 is the first past the unlocked three, and row 10 checks one that has to be scrolled
    // to.
    expectLockedRow(*world.rowShowing(4), "Static Shock");
    expectLockedRow(scrollTo(10), "Pixel Panic");
}

TEST_F(FreePlayTest, TheCheatSwitchUnlocksEveryRow) {
    // The switch is set before home is entered again, so the list that gets opened was set up with
    // it on.
    world.pool().cheat = true;
    world.returnHome();
    open();
    expectUnlockedRow(scrollTo(10), "Pixel Panic", 0);
    // The unlock is also saved, not merely drawn.
    EXPECT_TRUE(prefs().getBool(ObjectTag::songKey(10)));
}

// A starting balance, whether the tap should unlock the song, and the balance that should be left.
struct CoinCase {
    int coins;
    bool unlocks;
    int coinsAfter;
};

class FreePlayCoinTest : public FreePlayTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(FreePlayCoinTest, ACoinUnlockNeedsTwoHundredCoins) {
    // Saved before the panel opens, since the coin text is checked straight after opening.
    prefs().setInt(ObjectTag::COIN, GetParam().coins);
    open();
    EXPECT_EQ(panel().txtCoin->text, std::to_string(GetParam().coins));
    MyListItemViewsHolder& row = scrollTo(6);
    ASSERT_TRUE(world.tap(*row.btnCoinUnlock));
    EXPECT_EQ(prefs().getInt(ObjectTag::COIN), GetParam().coinsAfter);
    EXPECT_EQ(panel().txtCoin->text, std::to_string(GetParam().coinsAfter));
    EXPECT_EQ(prefs().getBool(ObjectTag::songKey(6)), GetParam().unlocks);
    // The row is looked up again by position, so the check holds even if the tap made the list
    // rebuild its rows.
    if (GetParam().unlocks)
        expectUnlockedRow(*world.rowShowing(6), "Thunder Road", 0);
    else
        expectLockedRow(*world.rowShowing(6), "Thunder Road");
}

// The price is 200: 250 leaves 50, exactly 200 is enough and leaves 0, and 199 is refused with
// nothing taken.
INSTANTIATE_TEST_SUITE_P(Balances, FreePlayCoinTest,
                         ::testing::Values(CoinCase{250, true, 50}, CoinCase{200, true, 0},
                                           CoinCase{199, false, 199}));

TEST_F(FreePlayTest, AnAdvertPlayStartsTheSongAtOnceAndLeavesItLocked) {
    open();
    MyListItemViewsHolder& row = *world.rowShowing(4);
    ASSERT_TRUE(world.tap(*row.btnAdsUnlock));
    EXPECT_EQ(adverts->rewarded, std::vector<TYPE_REWARD>{TYPE_REWARD::PlayOneTime});
    // Asking for the advert must not start the song by itself; that waits for the reward callback,
    // which the test calls by hand below.
    EXPECT_EQ(world.gamePlayEntries, 0);

    // The advert manager's reward handler for a one-time play.
    world.pool().CallBackPlayOneTime();
    EXPECT_EQ(world.pool().songSelectedToPlay, 4);
    EXPECT_EQ(world.pool().iD_MUSIC, ID_MUSIC{4});
    EXPECT_TRUE(adverts->interstitials.size() == 1 && adverts->interstitials[0] == TYPE_INTER::None);
    ASSERT_GT(world.runUntil([&] { return world.gamePlayEntries == 1; }), 0);
    // The song key is still unset once gameplay has been entered, so the reward bought one play
    // and no unlock.
    EXPECT_FALSE(prefs().getBool(ObjectTag::songKey(4)));
}

TEST_F(FreePlayTest, PlayStartsTheRowsSongAtThePanelsDifficultyAfterAnInterstitial) {
    // Set before opening so that the panel starts from normal; one step on gives hard, whose
    // picture is at index 2.
    world.pool().typeDifficult = DIFFICULT::normal;
    open();
    ASSERT_TRUE(world.tap("UI_FreePlay/Frame/Difficult/BtnNextDifficult"));
    EXPECT_EQ(panel().typeDifficult, DIFFICULT::hard);
    EXPECT_EQ(panel().imgDifficult->picture, panel().listDifficult[2]);
    ASSERT_TRUE(world.tap(*world.rowShowing(2)->btnPlay));
    EXPECT_EQ(adverts->interstitials.back(), TYPE_INTER::LOADGAME);
    ASSERT_GT(world.runUntil([&] { return world.gamePlayEntries == 1; }), 0);
    const ObjectPooling& pool = world.pool();
    EXPECT_EQ(pool.songSelectedToPlay, 2);
    EXPECT_EQ(pool.idScene, ID_Scene::Story);
    // The choice was made on the panel, so this shows that play carried it over to the pool.
    EXPECT_EQ(pool.typeDifficult, DIFFICULT::hard);
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC{2});
    EXPECT_EQ(pool.idEnemy, pool.GetIDEnemy(ID_MUSIC{2}));
}

TEST_F(FreePlayTest, ARecycledRowActsOnTheSongItShowsNow) {
    world.pool().cheat = true;
    world.returnHome();
    open();
    MyListItemViewsHolder& row = scrollTo(10);
    // Row 1 must have left the view by now, or no row need have been reused and the test would
    // prove nothing.
    EXPECT_EQ(world.rowShowing(1), nullptr);
    // Filling a reused row must replace its listener. If listeners added up, one tap would also
    // act for the songs the row showed before.
    EXPECT_EQ(row.btnPlay->onClick.listenerCount(), 1);
    ASSERT_TRUE(world.tap(*row.btnPlay));
    EXPECT_EQ(world.pool().songSelectedToPlay, 10);
}

TEST_F(FreePlayTest, ATapOnARowOutsideItsButtonsDoesNothing) {
    open();
    const platform::Vec2 onRow = world.centreOf(world.rowShowing(1)->txtNameSong->object());
    ASSERT_GT(onRow.x, 0.0f);
    world.touchAt(onRow);
    EXPECT_TRUE(panel().isOpen());
    // -1 is the value while no song has been picked.
    EXPECT_EQ(world.pool().songSelectedToPlay, -1);
}

TEST_F(FreePlayTest, BackClosesThePanelOverTheHomePanel) {
    open();
    ASSERT_TRUE(world.tap("UI_FreePlay/Frame/BtnBack"));
    EXPECT_FALSE(panel().isOpen());
    EXPECT_TRUE(world.menu().isOpen());
}

} // namespace
