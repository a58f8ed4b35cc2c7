// The run through the whole game: a story started from the menus and the same
// story started from the command line go through the same run and leave the
// same save; NEXT and REPLAY on the win popup start from the score the run
// gives the song, never from the last run's. The songs are short ones (HomeGame).
#include <gtest/gtest.h>

#include <string>

#include "HomeGame.h"
#include "app/CommandLine.h"
#include "gameplay/GameManger.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "state/ID_STORY.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/Popup_WinGame.h"

namespace {

constexpr float STORY_SECONDS = 120.0f;

// Plays week 1 on hard to its win popup, takes the coins home, and returns the save.
std::string playWeekOne(HomeGame& game) {
    EXPECT_TRUE(game.runUntil([&] { return game.winPopup() != nullptr && game.winPopup()->isOpen(); },
                              STORY_SECONDS));
    EXPECT_EQ(game.pool().idStory, ID_STORY{6}) << "the end of week 1 moved on to week 2";
    EXPECT_EQ(game.pool().dataStorySave.find(ID_STORY{5})->highScore, GameManger::THIS->score().m_Score);
    EXPECT_TRUE(game.tapWinHome());
    EXPECT_TRUE(game.awaitHome());
    return game.saveText();
}

TEST(RunFlowTest, AStoryFromTheMenusAndFromTheCommandLineLeaveTheSameSave) {
    std::string fromMenus;
    {
        HomeGame game(false);
        ASSERT_TRUE(game.startWeekOneOnHard());
        fromMenus = playWeekOne(game);
    }
    std::string fromCommandLine;
    {
        HomeGame game(false, [](CommandLine& options) {
            options.story = 5;
            options.difficulty = 3;
        });
        fromCommandLine = playWeekOne(game);
    }
    EXPECT_NE(fromMenus.find("COIN=150/"), std::string::npos) << "three times 50 coins for a story on hard\n"
                                                              << fromMenus;
    EXPECT_EQ(fromMenus, fromCommandLine);
}

// Waits for the win popup of a song after `previous`'s.
bool awaitNextWin(HomeGame& game, const platform::Ref<GameManger>& previous) {
    return game.runUntil([&] {
        return !previous && GameManger::THIS && game.winPopup() != nullptr && game.winPopup()->isOpen();
    });
}

TEST(RunFlowTest, NextAndReplayOnAFreePlayWinStartFromZero) {
    HomeGame game(false, [](CommandLine& options) {
        options.play = "sunny-side";
        options.difficulty = 1;
    });
    ASSERT_TRUE(game.awaitWinPopup());
    const float score = GameManger::THIS->score().m_Score;
    ASSERT_GT(score, 0.0f);
    const std::string best = ObjectTag::highScoreSongKey(game.pool().songSelectedToPlay);
    ASSERT_EQ(game.engine.prefs().getInt(best), static_cast<int>(score));

    for (const char* button : {"btn_Next", "btn_Replay", "btn_Next"}) {
        SCOPED_TRACE(button);
        const platform::Ref<GameManger> previous = GameManger::THIS;
        ASSERT_TRUE(game.tapWin(button));
        ASSERT_TRUE(awaitNextWin(game, previous));
        EXPECT_EQ(GameManger::THIS->score().m_Score, score) << "every note Sick again, from 0";
        EXPECT_EQ(game.winPopup()->txtScore->text, "Score:" + std::to_string(static_cast<int>(score)));
        EXPECT_EQ(game.engine.prefs().getInt(best), static_cast<int>(score)) << "the best is this song's own";
    }
}

TEST(RunFlowTest, ReplayAfterAStoryPlaysItsLastSongFromTheScoreCarriedIntoIt) {
    HomeGame game(false, [](CommandLine& options) {
        options.story = 5;
        options.difficulty = 1;
    });
    ASSERT_TRUE(game.runUntil([&] { return game.winPopup() != nullptr && game.winPopup()->isOpen(); },
                              STORY_SECONDS));
    const float total = GameManger::THIS->score().m_Score;
    const ID_MUSIC last = GameManger::THIS->progress().idCur;
    const platform::Ref<GameManger> previous = GameManger::THIS;
    ASSERT_TRUE(game.tapWin("btn_Replay"));
    ASSERT_TRUE(awaitNextWin(game, previous));
    EXPECT_EQ(GameManger::THIS->progress().idCur, last);
    EXPECT_EQ(GameManger::THIS->score().m_Score, total);
}

} // namespace
