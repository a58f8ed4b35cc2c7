#pragma once
// Background identity, values 1 to 24; the text name of value n is "BG_" + n.
#include <cstdint>

enum class ID_BG : std::int32_t {
    None = 0,
};
