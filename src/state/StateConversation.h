#pragma once
// Which dialogue of a song is running.
#include <cstdint>

enum class StateConversation : std::int32_t {
    None = 0,
    Start = 1,
    Boss = 2,
    End = 3,
};
