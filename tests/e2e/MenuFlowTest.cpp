// Whole-game flows through the menus, pressing the real buttons: the first run,
// a story on hard, coins won in free play spent on a song, and a story that
// opens once its songs are unlocked. The songs are short ones (HomeGame).
#include <gtest/gtest.h>

#include <vector>

#include "HomeGame.h"
#include "gameplay/GameManger.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/ID_STORY.h"
#include "state/ID_Scene.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/MenuHome.h"
#include "ui/Popup_WinGame.h"
#include "ui/UI_Battle.h"
#include "ui/UI_FreePlay.h"

namespace {

bool inGamePlay() {
    return GameManger::THIS.get() != nullptr;
}

// The row of the free-play list that shows `position`, scrolled into view.
MyListItemViewsHolder* showRow(HomeGame& game, int position) {
    // Turns the wheel one way only, up to 20 notches, and gives nullptr when the row never comes
    // into view. A row already scrolled past is not found again, so callers ask for positions in
    // ascending order. The holder belongs to the list; the tests fetch it anew after coming back
    // from a song.
    BasicListAdapterSong& list = *game.menu().listSong;
    for (int notch = 0; notch < 20; ++notch) {
        for (platform::ListRowHolder* row : list.visibleRows()) {
            const auto* rect = row->root->getComponent<platform::RectTransform>();
            const auto* view = list.object().getComponent<platform::RectTransform>();
            // itemIndex counts from 0 and position from 1, so position 4 is item 3. The second
            // test leaves out a row that sticks out past the list's edge, where a tap could miss
            // it.
            if (row->itemIndex + 1 == position && rect->canvasRect().y >= view->canvasRect().y)
                return static_cast<MyListItemViewsHolder*>(row);
        }
        list.wheel(1);
    }
    return nullptr;
}

// Starts from an empty save, without pressing anything until the win popup: the tutorial has to
// begin by itself.
TEST(MenuFlowTest, TheFirstRunPlaysTheTutorialAndWinningLandsOnTheHomePanel) {
    HomeGame game(true);
    EXPECT_FALSE(platform::Log::enabled()) << "the diagnostic log is off after start-up";
    ASSERT_TRUE(game.runUntil([&] { return inGamePlay(); }));
    EXPECT_EQ(game.pool().iD_MUSIC, ID_MUSIC::Tutorial);
    EXPECT_EQ(game.pool().typeForPlaying, TypeForPlaying::Tutorial);
    // The opening dialogue popup marks the first gameplay scene; it is built
    // apart from the menus, so this run marks it in its place.
    game.engine.prefs().setInt(ObjectTag::FIRST_PLAY_GAME, 1);

    ASSERT_TRUE(game.awaitWinPopup());
    ASSERT_TRUE(game.tapWinHome());
    ASSERT_TRUE(game.awaitHome());
    EXPECT_EQ(game.pool().idScene, ID_Scene::Home);
    EXPECT_FALSE(game.menu().uiBattle->isOpen());
    EXPECT_FALSE(game.menu().uiFreePlay->isOpen());
    // The save began without coins, so these 20 are what the tutorial win paid.
    EXPECT_EQ(game.engine.prefs().getInt(ObjectTag::COIN), 20);
}

// Follows the three songs without touching the menus in between, then checks the result in the
// panel and in the save.
TEST(MenuFlowTest, WeekOneOnHardPlaysItsThreeSongsAndTheStoryPanelShowsTheNewBest) {
    HomeGame game(false);
    ASSERT_TRUE(game.startWeekOneOnHard());

    std::vector<ID_MUSIC> played;
    ASSERT_TRUE(game.runUntil(
        [&] {
            // Asked once a frame, so an id is noted only when it differs from the last one: 1, 1,
            // 2, 2, 3 becomes 1, 2, 3. The zero id is skipped, as no song has been set yet.
            if (const auto* song = GameManger::THIS.get();
                song != nullptr && song->progress().idCur != ID_MUSIC{} &&
                (played.empty() || played.back() != song->progress().idCur))
                played.push_back(song->progress().idCur);
            return game.winPopup() != nullptr && game.winPopup()->isOpen();
        },
        120));
    EXPECT_EQ(played, (std::vector<ID_MUSIC>{ID_MUSIC{1}, ID_MUSIC{2}, ID_MUSIC{3}}));
    EXPECT_EQ(game.pool().typeDifficult, DIFFICULT::hard);
    // Taken while the song's controller is still there; the way home leaves the gameplay scene,
    // and the checks below need the value.
    const float runScore = GameManger::THIS->score().m_Score;
    ASSERT_GT(runScore, 0.0f);

    ASSERT_TRUE(game.tapWinHome());
    ASSERT_TRUE(game.awaitHome());
    UI_Battle& story = *game.menu().uiBattle;
    ASSERT_TRUE(story.isOpen());
    EXPECT_EQ(game.engine.prefs().getInt(ObjectTag::COIN), 150);
    EXPECT_EQ(story.txtCoin->text, "150");
    EXPECT_EQ(story.typeDifficult, DIFFICULT::hard);
    // A finished story leads on to the next one; the way back shows the new best.
    EXPECT_EQ(story.idStory, ID_STORY{6});
    ASSERT_TRUE(game.tap("UI_Battle/Frame/BtnPreStory"));
    EXPECT_EQ(story.idStory, ID_STORY::Week_1);
    // The panel shows the score cut to a whole number, so 1234.5 would read "Score 1234", while
    // the save must hold the exact float.
    EXPECT_EQ(story.txtScore->text, "Score " + std::to_string(static_cast<int>(runScore)));
    EXPECT_EQ(game.pool().dataStorySave.find(ID_STORY::Week_1)->highScore, runScore);
}

// Earns the price in play instead of writing coins into the save, so reward, balance text and
// purchase are checked as one chain.
TEST(MenuFlowTest, CoinsWonInFreePlayUnlockASongWhoseRowThenShowsItsBest) {
    HomeGame game(false);
    ASSERT_TRUE(game.awaitHome());
    ASSERT_TRUE(game.tap("MenuHome/BtnFreePlay"));
    ASSERT_TRUE(
        game.runUntil([&] { return game.menu().uiFreePlay->isOpen() && showRow(game, 1) != nullptr; }, 2));
    // One step back from the starting difficulty has to reach hard, the level the 50-coin reward
    // depends on.
    ASSERT_TRUE(game.tap("UI_FreePlay/Frame/Difficult/BtnPreDifficult"));
    ASSERT_EQ(game.menu().uiFreePlay->typeDifficult, DIFFICULT::hard);

    // A free-play win on hard earns 50 coins: four wins buy a song.
    for (int win = 1; win <= 4; ++win) {
        ASSERT_TRUE(game.tap(*showRow(game, 1)->btnPlay)) << win;
        ASSERT_TRUE(game.awaitWinPopup()) << win;
        ASSERT_TRUE(game.tapWinHome()) << win;
        ASSERT_TRUE(game.awaitHome()) << win;
        ASSERT_TRUE(game.menu().uiFreePlay->isOpen()) << win;
        // An open panel may not have its rows yet, so the list is waited for separately before a
        // row is used.
        ASSERT_TRUE(game.runUntil([&] { return showRow(game, 1) != nullptr; }, 2)) << win;
        // The balance grows by one reward each round: 50, 100, 150, 200.
        EXPECT_EQ(game.menu().uiFreePlay->txtCoin->text, std::to_string(50 * win));
    }
    const int bestOfFirst = game.engine.prefs().getInt(ObjectTag::highScoreSongKey(1));
    EXPECT_GT(bestOfFirst, 0);
    EXPECT_EQ(showRow(game, 1)->txtHighScore->text, "Score " + std::to_string(bestOfFirst));

    MyListItemViewsHolder* locked = showRow(game, 4);
    ASSERT_NE(locked, nullptr);
    // An inactive play button marks the row as locked. Checked first, so that the play button
    // working later is known to come from the unlock.
    ASSERT_FALSE(locked->btnPlay->object().activeSelf());
    ASSERT_TRUE(game.tap(*locked->btnCoinUnlock));
    // Four wins gave 200 coins and nothing is left, so the song cost exactly 200.
    EXPECT_EQ(game.engine.prefs().getInt(ObjectTag::COIN), 0);
    EXPECT_EQ(game.menu().uiFreePlay->txtCoin->text, "0");
    ASSERT_TRUE(game.tap(*showRow(game, 4)->btnPlay));
    ASSERT_TRUE(game.runUntil([&] { return inGamePlay(); }));
    EXPECT_EQ(game.pool().iD_MUSIC, ID_MUSIC{4});
    ASSERT_TRUE(game.awaitWinPopup());
    ASSERT_TRUE(game.tapWinHome());
    ASSERT_TRUE(game.awaitHome());
    // Coming home lands in free play again, and the list has to show the fourth row before its new
    // best can be read.
    ASSERT_TRUE(game.runUntil([&] { return showRow(game, 4) != nullptr; }, 2));
    const int best = game.engine.prefs().getInt(ObjectTag::highScoreSongKey(4));
    EXPECT_GT(best, 0);
    EXPECT_EQ(showRow(game, 4)->txtHighScore->text, "Score " + std::to_string(best));
    EXPECT_TRUE(showRow(game, 4)->btnPlay->object().activeSelf());
}

// Looks at the story while it is locked, buys its songs in free play, then returns to it. The
// story itself is never bought.
TEST(MenuFlowTest, ALockedStoryOpensByItselfOnceAllItsSongsAreUnlocked) {
    HomeGame game(false);
    // Exactly enough for four songs at 200 each, so the zero balance later proves that each was
    // charged once.
    game.engine.prefs().setInt(ObjectTag::COIN, 800);
    ASSERT_TRUE(game.awaitHome());
    ASSERT_TRUE(game.tap("MenuHome/BtnStoryMode"));
    ASSERT_TRUE(game.runUntil([&] { return game.menu().uiBattle->isOpen(); }, 1));
    ASSERT_TRUE(game.tap("UI_Battle/Frame/BtnNextStory"));
    ASSERT_EQ(game.menu().uiBattle->idStory, ID_STORY{6});
    // button() finds active buttons only, so nullptr means the locked story offers no start
    // button.
    EXPECT_EQ(game.button("UI_Battle/Frame/BtnStart"), nullptr);
    // The panel is closed first, because the free-play button to be tapped next is on the home
    // menu.
    ASSERT_TRUE(game.tap("UI_Battle/Frame/BtnBack"));

    ASSERT_TRUE(game.tap("MenuHome/BtnFreePlay"));
    ASSERT_TRUE(
        game.runUntil([&] { return game.menu().uiFreePlay->isOpen() && showRow(game, 1) != nullptr; }, 2));
    // Positions 4 to 7 are the story's songs. They go upwards because showRow scrolls in one
    // direction.
    for (int position = 4; position <= 7; ++position) {
        MyListItemViewsHolder* row = showRow(game, position);
        ASSERT_NE(row, nullptr) << position;
        ASSERT_TRUE(game.tap(*row->btnCoinUnlock)) << position;
    }
    EXPECT_EQ(game.engine.prefs().getInt(ObjectTag::COIN), 0);
    ASSERT_TRUE(game.tap("UI_FreePlay/Frame/BtnBack"));

    ASSERT_TRUE(game.tap("MenuHome/BtnStoryMode"));
    ASSERT_TRUE(game.runUntil([&] { return game.menu().uiBattle->isOpen(); }, 1));
    ASSERT_TRUE(game.tap("UI_Battle/Frame/BtnNextStory"));
    // With no coins left the unlock cannot have been paid for; it has to follow from the four
    // songs being open.
    EXPECT_TRUE(game.pool().dataStorySave.find(ID_STORY{6})->isUnlock);
    ASSERT_TRUE(game.tap("UI_Battle/Frame/BtnStart"));
    ASSERT_TRUE(game.runUntil([&] { return inGamePlay(); }));
    EXPECT_EQ(game.pool().idStory, ID_STORY{6});
    // The story begins with the first of its own songs, the one after week 1's three.
    EXPECT_EQ(game.pool().iD_MUSIC, ID_MUSIC{4});
}

} // namespace
