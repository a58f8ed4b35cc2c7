#pragma once
// How a song-shop entry is unlocked; only UNLOCK (owned) is ever tested.
// Value 2 is not used.
#include <cstdint>

enum class Type_Unlock : std::int32_t {
    None = 0,
    ADS = 1,
    UNLOCK = 3,
    COIN = 4,
};
