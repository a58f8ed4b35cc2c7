#pragma once
// The menus' short sounds, played through the registered sound manager (none
// while the game runs without one).
#include <string_view>

// Plays the sound manager's effect clip `clipName` ("tap_start", "scrollmenu") once.
void PlayMenuSound(std::string_view clipName);
