#pragma once
// How the current song was started.
#include <cstdint>

enum class TypeForPlaying : std::int32_t {
    Tutorial = 0,
    FreePlay = 1,
    StoryMode = 2,
};

// Whether the song is one track of a story run, carried on to the next track
// when won; the tutorial is a story of its own but never carries on.
constexpr bool playsStory(TypeForPlaying type) {
    return type == TypeForPlaying::StoryMode;
}
