#pragma once
// Character identity (opponents, the partner and the player), values 1 to 38;
// the text name (content) forms the address "Enemy/" + name.
#include <cstdint>

enum class ID_ENEMY : std::int32_t {
    None = 0,
    // The partner on the speaker; plays the opponent when no opponent is loaded.
    Girl = 1,
    Main = 10,
    // The player's own character; its icon is the player's health-bar icon.
    Player = 27,
    // The pixel-art partner.
    GirlPixel = 28,
};
