#pragma once
// Chart identity carried in the saved records; values 1 to 25 denote the same
// songs as ID_MUSIC 1 to 25. Nothing reads it.
#include <cstdint>

enum class ID_DATA_NOTE : std::int32_t {
    None = 0,
};
