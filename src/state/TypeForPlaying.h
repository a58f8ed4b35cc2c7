#pragma once
// How the current song was started.
#include <cstdint>

enum class TypeForPlaying : std::int32_t {
    Tutorial = 0,
    FreePlay = 1,
    StoryMode = 2,
};
