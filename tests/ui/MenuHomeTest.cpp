// The home panel: the first run's straight start into the tutorial, the entry
// buttons with their flash, and the panel reopened after a song.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "state/FakeRegistryParts.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/HomeWorld.h"
#include "ui/Loading.h"
#include "ui/MenuHome.h"
#include "ui/RecordingAdverts.h"
#include "ui/UI_Battle.h"
#include "ui/UI_FreePlay.h"

namespace {

// The loader registers itself only once its first load is over, so it is looked up directly.
Loading& loader(const HomeWorld& world) {
    // Needs a loader in the world, so call it after enterHome() or boot(); front() on an empty
    // list is undefined.
    return *world.engine.findObjectsOfType<Loading>().front();
}

TEST(MenuHomeFirstRunTest, GoesStraightIntoTheTutorialAfterATenthOfASecond) {
    HomeWorld world(true);
    // A chart without notes is enough: the test checks that it reaches the game state, not how it
    // plays.
    world.data.write("Data/tutorial-easy.json", R"({"song": {"song": "Tutorial", "bpm": 96, "notes": []}})");
    world.writeSongAudio("tutorial", true);
    world.enterHome();
    world.frames(1);
    EXPECT_FALSE(world.menu().isOpen());
    EXPECT_NE(loader(world).sceneCur, ObjectTag::Scene_GamePlay);

    // The menu started a frame ago: 0.1 s is six frames of 1/60 s.
    world.frames(4);
    EXPECT_NE(loader(world).sceneCur, ObjectTag::Scene_GamePlay);
    // Five frames have passed without a load. The sixth is due now, and the limit of four leaves
    // room for rounding when frame times are added up.
    ASSERT_GT(world.runUntil([&] { return loader(world).sceneCur == ObjectTag::Scene_GamePlay; }, 4), 0);
    const ObjectPooling& pool = world.pool();
    EXPECT_EQ(pool.typeForPlaying, TypeForPlaying::Tutorial);
    EXPECT_EQ(pool.idStory, ID_STORY::Tutorial);
    EXPECT_EQ(pool.iD_MUSIC, ID_MUSIC::Tutorial);
    EXPECT_EQ(pool.typeDifficult, DIFFICULT::easy);
    EXPECT_EQ(pool.idEnemy, ID_ENEMY::GirlPixel);
    EXPECT_EQ(pool.idScene, ID_Scene::Story);
    EXPECT_FALSE(world.menu().isOpen());
    EXPECT_EQ(pool.dataRootBattleSelect.song.song, "Tutorial");
    EXPECT_GT(world.runUntil([&] { return world.gamePlayEntries == 1; }), 0);
}

TEST(MenuHomeFirstRunTest, ATutorialThatCannotBePlayedLeadsToTheMenuNotRoundAgain) {
    HomeWorld world(true);
    world.enterHome();
    // The tutorial's chart and tracks are missing from this data folder.
    ASSERT_GT(world.runUntil([&] { return !loader(world).loadProblem().empty(); }), 0);
    ASSERT_GT(world.runUntil([&] { return ObjectPooling::MenuHome && world.menu().isOpen(); }), 0);
    // One second is ten times the first run's delay, so a second automatic start would have shown
    // by now. The single entry counted below is the failed attempt itself, which does reach the
    // gameplay scene.
    world.frames(60);
    EXPECT_EQ(world.gamePlayEntries, 1);
    EXPECT_TRUE(world.menu().isOpen());
}

// Starts from a booted home scene past the first run, with adverts and sounds replaced by
// recorders. Tests tap a button, step frames through its flash and then read the panels and the
// recorded calls.
struct MenuHomeTest : ::testing::Test {
    HomeWorld world;
    RecordingAdverts* adverts = nullptr;
    FakeSounds* sounds = nullptr;

    void SetUp() override {
        world.boot();
        // The recorders are attached to the game state, which does not exist until boot() has run.
        adverts = &RecordingAdverts::install(world.pool());
        sounds = &world.pool().object().addComponent<FakeSounds>();
        ObjectPooling::soundManager = platform::Ref<platform::Component>(sounds);
    }
    float alphaOf(const char* path) const {
        // Works for an active button that carries an Image; neither lookup is checked for null.
        return world.button(path)->object().getComponent<platform::Image>()->color.a;
    }
};

TEST_F(MenuHomeTest, TheHomePanelIsOpenAndNoSongStarts) {
    EXPECT_TRUE(world.menu().isOpen());
    EXPECT_EQ(ObjectPooling::homeMenu(), &world.menu());
    world.frames(60);
    EXPECT_EQ(world.gamePlayEntries, 0);
}

TEST_F(MenuHomeTest, FreePlayFlashesItsButtonThenOpensTheFreePlayPanel) {
    ASSERT_TRUE(world.tap("MenuHome/BtnFreePlay"));
    EXPECT_EQ(sounds->played, std::vector<std::string>{"tap_start"});
    EXPECT_EQ(world.pool().typeForPlaying, TypeForPlaying::FreePlay);
    EXPECT_EQ(world.pool().idStory, ID_STORY::Week_1);

    // Half-way through the third pass of the fade.
    world.frames(GameWorld::framesFor(0.25f));
    EXPECT_LT(alphaOf("MenuHome/BtnFreePlay"), 1.0f);
    EXPECT_FALSE(world.menu().uiFreePlay->isOpen());
    // Makes 0.45 s since the tap, when the flash is over: the panel is open and the button's alpha
    // is back at 1.
    world.frames(GameWorld::framesFor(0.2f));
    EXPECT_TRUE(world.menu().uiFreePlay->isOpen());
    EXPECT_TRUE(world.menu().isOpen());
    EXPECT_EQ(alphaOf("MenuHome/BtnFreePlay"), 1.0f);
    EXPECT_EQ(adverts->interstitials, std::vector<TYPE_INTER>{TYPE_INTER::None});
}

TEST_F(MenuHomeTest, TheFlashRunsInRealTimeWhateverTheTimeScale) {
    ASSERT_TRUE(world.tap("MenuHome/BtnStoryMode"));
    // Frozen after the tap, so the flash has to run its whole length on real time.
    world.engine.time().timeScale = 0.0f;
    world.frames(GameWorld::framesFor(0.45f));
    EXPECT_TRUE(world.menu().uiBattle->isOpen());
}

TEST_F(MenuHomeTest, TwoFastTapsOpenTheStoryPanelTwice) {
    ASSERT_TRUE(world.tap("MenuHome/BtnStoryMode"));
    world.frames(2);
    // The first flash is still running, two frames in. This tap is accepted as well, and each one
    // opens the panel and asks for its own interstitial, hence the two entries below.
    ASSERT_TRUE(world.tap("MenuHome/BtnStoryMode"));
    world.frames(GameWorld::framesFor(0.5f));
    EXPECT_TRUE(world.menu().uiBattle->isOpen());
    EXPECT_EQ(world.menu().uiBattle->idStory, ID_STORY::Week_1);
    EXPECT_EQ(adverts->interstitials, (std::vector<TYPE_INTER>{TYPE_INTER::None, TYPE_INTER::None}));
}

TEST_F(MenuHomeTest, TheTutorialButtonStartsTheTutorialWithoutAnAdvert) {
    // A score left over from an earlier song, to show that starting the tutorial resets it.
    world.pool().m_Score = 500;
    ASSERT_TRUE(world.tap("MenuHome/BtnTutorial"));
    ASSERT_GT(world.runUntil([&] { return world.gamePlayEntries == 1; }), 0);
    EXPECT_EQ(world.pool().typeForPlaying, TypeForPlaying::Tutorial);
    EXPECT_EQ(world.pool().iD_MUSIC, ID_MUSIC::Tutorial);
    EXPECT_EQ(world.pool().m_Score, 0.0f);
    EXPECT_TRUE(adverts->interstitials.empty());
}

TEST_F(MenuHomeTest, TwoTapsOnTheTutorialLoadItOnce) {
    ASSERT_TRUE(world.tap("MenuHome/BtnTutorial"));
    // Still inside the flash, so the second tap reaches the button before the load has covered the
    // menu.
    world.frames(GameWorld::framesFor(0.2f));
    ASSERT_TRUE(world.tap("MenuHome/BtnTutorial"));
    // Three seconds leave time for a second load to show up as another entry.
    world.frames(GameWorld::framesFor(3.0f));
    EXPECT_EQ(world.gamePlayEntries, 1);
}

TEST_F(MenuHomeTest, AnUnknownPlayTypeOnlyPlaysTheSound) {
    world.pool().typeForPlaying = static_cast<TypeForPlaying>(7);
    // Called directly because tapping an entry button would first set typeForPlaying and overwrite
    // the odd value.
    world.menu().Button_TapToPlay();
    world.frames(GameWorld::framesFor(0.5f));
    EXPECT_EQ(sounds->played, std::vector<std::string>{"tap_start"});
    EXPECT_FALSE(world.menu().uiBattle->isOpen());
    EXPECT_FALSE(world.menu().uiFreePlay->isOpen());
    EXPECT_TRUE(adverts->interstitials.empty());
}

TEST_F(MenuHomeTest, TheShopButtonOpensNothingYet) {
    ASSERT_TRUE(world.tap("MenuHome/BtnSongs"));
    world.frames(30);
    EXPECT_FALSE(world.menu().uiBattle->isOpen());
    EXPECT_FALSE(world.menu().uiFreePlay->isOpen());
    EXPECT_EQ(world.gamePlayEntries, 0);
}

TEST_F(MenuHomeTest, ShowsBothBalancesWhileNoPanelLiesOverIt) {
    auto& menu = world.menu();
    // The two balances have separate sources: txtCoin follows the stored preference, txtShopCoin
    // the user data in the game state. The second is fractional and is written without needless
    // decimals: 300.5 gives "300.5" and 0 gives "0".
    world.engine.prefs().setInt(ObjectTag::COIN, 250);
    world.pool().m_dataUser.sumCoin = 300.5f;
    world.frames(1);
    EXPECT_EQ(menu.txtCoin->text, "250");
    EXPECT_EQ(menu.txtShopCoin->text, "300.5");
    EXPECT_TRUE(menu.balances->activeInHierarchy());

    // A balance spent elsewhere shows at once.
    world.engine.prefs().setInt(ObjectTag::COIN, 50);
    world.pool().m_dataUser.sumCoin = 0.0f;
    world.frames(1);
    EXPECT_EQ(menu.txtCoin->text, "50");
    EXPECT_EQ(menu.txtShopCoin->text, "0");

    // Under a panel that shows its own balance they give way, and come back with the menu.
    ASSERT_TRUE(world.tap("MenuHome/BtnFreePlay"));
    ASSERT_GT(world.runUntil([&] { return menu.uiFreePlay->isOpen(); }), 0);
    world.frames(2);
    EXPECT_FALSE(menu.balances->activeInHierarchy());
    menu.uiFreePlay->Btn_Back_Home();
    world.frames(2);
    EXPECT_TRUE(menu.balances->activeInHierarchy());
}

// One value of idScene and the panels expected to be open after the return; at most one of the two
// is open in the cases below.
struct ReturnCase {
    ID_Scene idScene;
    bool storyOpen;
    bool freePlayOpen;
};

class MenuHomeReturnTest : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(MenuHomeReturnTest, ReopensThePanelThePlayerLeftForASong) {
    HomeWorld world;
    world.boot();
    auto& pool = world.pool();
    // Story 6 and hard are set in the game state before the return, so finding them on the
    // reopened panel shows that it took them from there.
    pool.idStory = ID_STORY{6};
    pool.typeDifficult = DIFFICULT::hard;
    pool.idScene = GetParam().idScene;
    world.returnHome();
    EXPECT_TRUE(world.menu().isOpen());
    EXPECT_EQ(world.menu().uiBattle->isOpen(), GetParam().storyOpen);
    EXPECT_EQ(world.menu().uiFreePlay->isOpen(), GetParam().freePlayOpen);
    // Reopening a panel must not use up or reset the remembered place.
    EXPECT_EQ(pool.idScene, GetParam().idScene);
    // The reopened panel lies over the home panel, so Escape and the keys reach it first.
    const PanelBase* top = GetParam().storyOpen      ? static_cast<PanelBase*>(world.menu().uiBattle.get())
                           : GetParam().freePlayOpen ? static_cast<PanelBase*>(world.menu().uiFreePlay.get())
                                                     : &world.menu();
    world.frames(1);
    // The stack holds scene objects, so the panel's object is compared and not the panel
    // component.
    EXPECT_EQ(platform::PanelStack::of(world.engine).top().get(), &top->object());
    if (GetParam().storyOpen) {
        EXPECT_EQ(world.menu().uiBattle->idStory, ID_STORY{6});
        EXPECT_EQ(world.menu().uiBattle->typeDifficult, DIFFICULT::hard);
    }
    if (GetParam().freePlayOpen) {
        EXPECT_EQ(world.menu().uiFreePlay->typeDifficult, DIFFICULT::hard);
    }
}

// The Home case is the control: neither panel reopens, and the home panel itself is on top.
INSTANTIATE_TEST_SUITE_P(ByIdScene, MenuHomeReturnTest,
                         ::testing::Values(ReturnCase{ID_Scene::PanelSelect, true, false},
                                           ReturnCase{ID_Scene::PanelFreePlay, false, true},
                                           ReturnCase{ID_Scene::Home, false, false}));

} // namespace
