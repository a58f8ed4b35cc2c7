#pragma once
// Purpose of a rewarded advert: the handler called when the viewer earns the reward.
#include <cstdint>

enum class TYPE_REWARD : std::int32_t {
    None = 0,
    Get100Coin = 1,
    UnlockSong = 2,
    ContinuePlay = 3,
    UnlockStory = 4,
    UnlockStory_Mode2 = 5,
    X5Coin = 6,
    SkipSong = 7,
    PlayOneTime = 8,
};
