#pragma once
// Where one song stands, from loading to its result.
#include <cstdint>

enum class State_Game : std::int32_t {
    // Before the music starts: loading, dialogue, countdown, pre-roll.
    None = 0,
    // Clock, time display and spawning are running.
    Playing = 1,
    Pause = 2,
    GameFail = 3,
    GameWin = 4,
    // The closing dialogue runs after the music.
    Conversation = 5,
};
