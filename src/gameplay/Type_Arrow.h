#pragma once
// The lane of an arrow template, numbered from 1; 0 is no lane.
#include <cstdint>

enum class Type_Arrow : std::int32_t {
    None = 0,
    Left = 1,
    Down = 2,
    Up = 3,
    Right = 4,
};
