#pragma once
// What a song's player did, for the result summary: the judgements of the
// hits, the longest combo and how many notes were the player's.
#include <cstdint>

#include "gameplay/Type_EffectText.h"

struct SongTally {
    std::int32_t sick = 0;
    std::int32_t good = 0;
    std::int32_t bad = 0;
    std::int32_t shit = 0;
    std::int32_t maxCombo = 0;
    std::int32_t playerNotes = 0;

    void count(Type_EffectText judgement) {
        switch (judgement) {
        case Type_EffectText::Sick: ++sick; break;
        case Type_EffectText::Good: ++good; break;
        case Type_EffectText::Bad: ++bad; break;
        case Type_EffectText::Shit: ++shit; break;
        default: break;
        }
    }
};
