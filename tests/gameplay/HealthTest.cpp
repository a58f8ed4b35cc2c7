/*
 * Checks the health bar's two ends and the lost state: a miss raises the bar, a full bar loses the
 * song, and a hit at zero leaves it there.
 */
#include <gtest/gtest.h>

#include "GameplayStage.h"

namespace {

TEST(HealthTest, MissOnAlmostFullBarLosesAtOnce) {
    GameplayStage stage;
    auto& game = stage.game();
    game.state_Game = State_Game::Playing;
    // One miss adds 1, so 79 reaches the full 80.
    stage.bar().setValue(79.0f);
    game.IncreaseFail();
    game.CheckFailGame(true);
    EXPECT_EQ(stage.bar().value(), 80.0f);
    EXPECT_EQ(game.state_Game, State_Game::GameFail);
    EXPECT_EQ(stage.engine().time().timeScale, 0.0f);
}

TEST(HealthTest, BarStaysWithinItsRange) {
    GameplayStage stage;
    stage.bar().setValue(0.0f);
    stage.game().IncrseScore();
    EXPECT_EQ(stage.bar().value(), 0.0f);
}

TEST(HealthTest, PauseIsRefusedOnceTheSongIsLost) {
    GameplayStage stage;
    auto& game = stage.game();
    game.state_Game = State_Game::Playing;
    game.Fail_Game();
    game.Button_Pause();
    EXPECT_EQ(game.state_Game, State_Game::GameFail);
}

} // namespace
