#pragma once
#include <cstdint>

// Authored kind of a popup; kept with the panel, read by nothing.
enum class IDPOPUP : std::int32_t {
    None = 0,
    Pause = 1,
    WinGame = 2,
    LoseGame = 3,
};
