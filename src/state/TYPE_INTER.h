#pragma once
// Purpose of an interstitial advert: the transition run once it has closed (or
// at once when none is ready).
#include <cstdint>

enum class TYPE_INTER : std::int32_t {
    None = 0,
    LOADGAME = 1,
    REPLAYGAME = 2,
    CONTINUNEGAME = 3,
    LOADGAME_MODE2 = 4,
    BACKHOME = 5,
    SKIPCONVERSATION = 6,
};
