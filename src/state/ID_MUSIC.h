#pragma once
// Song identity. Values 1 to 78 are songs; the text name of a value (content)
// forms the chart file name and the audio addresses.
#include <cstdint>

enum class ID_MUSIC : std::int32_t {
    None = 0,
    // The fixed first song, started on the very first run.
    Tutorial = 22,
};
