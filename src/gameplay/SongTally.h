#pragma once
// What a song's player did, for the result summary: the judgements of the
// hits, how far each press landed from its note, the longest combo and how
// many notes were the player's.
#include <cstdint>
#include <vector>

#include "gameplay/Type_EffectText.h"

struct SongTally {
    std::int32_t sick = 0;
    std::int32_t good = 0;
    std::int32_t bad = 0;
    std::int32_t shit = 0;
    std::int32_t maxCombo = 0;
    std::int32_t playerNotes = 0;
    // Press time minus note time of every judged press, in order (ms, on the music's clock).
    std::vector<float> hitErrorsMs;

    void count(Type_EffectText judgement) {
        switch (judgement) {
        case Type_EffectText::Sick:
            ++sick;
            break;
        case Type_EffectText::Good:
            ++good;
            break;
        case Type_EffectText::Bad:
            ++bad;
            break;
        case Type_EffectText::Shit:
            ++shit;
            break;
        default:
            break;
        }
    }

    // Adds another song's tally (a run's total); the longest combo is the longest of either.
    void add(const SongTally& other) {
        sick += other.sick;
        good += other.good;
        bad += other.bad;
        shit += other.shit;
        playerNotes += other.playerNotes;
        maxCombo = other.maxCombo > maxCombo ? other.maxCombo : maxCombo;
        hitErrorsMs.insert(hitErrorsMs.end(), other.hitErrorsMs.begin(), other.hitErrorsMs.end());
    }
};
