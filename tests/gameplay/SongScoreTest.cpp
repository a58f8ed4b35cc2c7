#include <gtest/gtest.h>

#include "gameplay/SongScore.h"

namespace {

// A hit earns points and ends the run of misses; a miss breaks the combo but
// the longest combo is kept for the summary.
TEST(SongScoreTest, HitsAndMissesKeepScoreComboAndTheRunOfMissesApart) {
    SongScore score;
    score.m_Score = 300.0f; // carried from the previous song of a run
    score.numScore = 50.0f;
    struct Step {
        bool hit;
        float m_Score;
        int combo;
        int countMissContinue;
        int maxCombo;
    };
    const Step steps[] = {
        {true, 350.0f, 1, 0, 1},  {true, 400.0f, 2, 0, 2},  {true, 450.0f, 3, 0, 3},
        {false, 450.0f, 0, 1, 3}, {false, 450.0f, 0, 2, 3}, {true, 500.0f, 1, 0, 3},
    };
    for (const Step& step : steps) {
        if (step.hit) {
            score.scoreHit();
            score.addCombo();
        } else {
            score.countMissed();
            score.breakRun();
        }
        EXPECT_FLOAT_EQ(score.m_Score, step.m_Score);
        EXPECT_EQ(score.combo, step.combo);
        EXPECT_EQ(score.countMissContinue, step.countMissContinue);
        EXPECT_EQ(score.tally.maxCombo, step.maxCombo);
    }
    EXPECT_FLOAT_EQ(score.countMiss, 2.0f);
}

} // namespace
