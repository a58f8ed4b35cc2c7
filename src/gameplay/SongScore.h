#pragma once
// Score, misses and combo of the song in play, with the per-song tuning the
// configuration gives them.
#include <algorithm>
#include <cstdint>

#include "gameplay/SongTally.h"

struct SongScore {
    // Health bar: 0 is all the player's, 80 all the opponent's; it starts even.
    static constexpr float HEALTH_MAX = 80.0f;
    static constexpr float HEALTH_START = 40.0f;

    std::int32_t sumCount = 10;
    float countFail = 0.0f;
    // Misses since the last scored hit.
    std::int32_t countMissContinue = 0;
    float numIncreaseFail = 0.0f;
    float numIncreaseFailContinue = 0.0f;
    float numIncreaseScore = 0.0f;
    float maxFailContinue = 0.0f;
    // Points for one scored hit.
    float numScore = 0.0f;
    std::int32_t maxFail = 10;
    float countMiss = 0.0f;
    float m_Score = 0.0f;
    std::int32_t combo = 0;
    // The player's judgements and longest combo, for the result summary.
    SongTally tally;

    // A scored hit earns its points and ends a run of misses.
    void scoreHit() {
        m_Score += numScore;
        countMissContinue = 0;
    }
    void countMissed() { countMiss += 1.0f; }
    // A missed or failed press breaks the combo and lengthens the run of misses.
    void breakRun() {
        combo = 0;
        countMissContinue += 1;
    }
    void countJudgement(Type_EffectText judgement) { tally.count(judgement); }
    // How far a judged press landed from its note, ms, positive when late.
    void countHitError(float errorMs) { tally.hitErrorsMs.push_back(errorMs); }
    void addCombo() {
        ++combo;
        tally.maxCombo = std::max(tally.maxCombo, combo);
    }
};
