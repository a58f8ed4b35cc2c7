#pragma once
// A decoded picture in memory: straight (non-premultiplied) RGBA, 8 bits per
// channel, rows top to bottom. Shared read-only between every renderer.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Picture {
    // Pixel size of the image.
    int width = 0;
    int height = 0;
    // width * height * 4 bytes, R G B A.
    std::vector<std::uint8_t> pixels;
    // Pixel art is sampled nearest-neighbour, everything else bilinearly.
    bool nearest = false;
    // Pixels per world unit at scale 1.
    float pixelsPerUnit = 100.0f;
    // The path or address the picture was loaded from, for messages.
    std::string name;

    // World size at scale 1.
    float worldWidth() const { return static_cast<float>(width) / pixelsPerUnit; }
    float worldHeight() const { return static_cast<float>(height) / pixelsPerUnit; }
};

} // namespace platform
