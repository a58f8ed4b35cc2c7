#pragma once
#include <cstdint>

// Authored level of a popup; kept with the panel, read by nothing.
enum class LEVEL_POPUP : std::int32_t {
    None = 0,
    LEVEL_1 = 1,
    LEVEL_2 = 2,
    LEVEL_3 = 3,
};
