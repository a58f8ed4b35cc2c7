#pragma once
#include <cstdint>

// Sound switches; the text name of a value is its preference key
// (ObjectTag::SOUND holds the effect volume as an int).
enum class TYPE_TOGGLE : std::int32_t {
    None = 0,
    MUSIC = 1,
    SOUND = 2,
};
