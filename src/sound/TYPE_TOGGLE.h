#pragma once
#include <cstdint>
#include <string_view>

// Sound switches; the text name of a value is its preference key.
enum class TYPE_TOGGLE : std::int32_t {
    None = 0,
    MUSIC = 1,
    SOUND = 2,
};

// The preference key of a switch ("SOUND" holds the effect volume as an int).
constexpr std::string_view textName(TYPE_TOGGLE toggle) {
    switch (toggle) {
    case TYPE_TOGGLE::MUSIC: return "MUSIC";
    case TYPE_TOGGLE::SOUND: return "SOUND";
    default: return "None";
    }
}
