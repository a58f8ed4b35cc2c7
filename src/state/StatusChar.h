#pragma once
// A speaker's expression, the key into its portraits. Values 1 to 76 are
// available; the content so far names the first five.
#include <cstdint>

enum class StatusChar : std::int32_t {
    None = 0,
    normal = 1,
    happy = 2,
    angry = 3,
    sad = 4,
    surprised = 5,
};
