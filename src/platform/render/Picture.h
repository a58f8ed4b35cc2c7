#pragma once
// A decoded RGBA picture.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Pixels of a picture, row by row from the top, 4 bytes (RGBA) each.
class Picture {
public:
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    // Pixel art is sampled nearest-neighbour, everything else smoothly.
    bool nearest = false;
    float pixelsPerUnit = 100;
};

} // namespace platform
