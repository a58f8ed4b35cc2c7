#pragma once
// Difficulty of a song; chart files carry the suffix "-easy", "-normal" or "-hard".
#include <cstdint>

enum class DIFFICULT : std::int32_t {
    None = 0,
    easy = 1,
    normal = 2,
    hard = 3,
};
