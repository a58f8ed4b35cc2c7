#pragma once
// Game mode chosen in the mode picker, 0 to 10 (there is no "none").
#include <cstdint>

enum class ID_MODE : std::int32_t {
    Mode_1 = 0,
    Mode_2 = 1,
};
