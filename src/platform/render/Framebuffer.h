#pragma once
// An RGBA image the software renderer draws quads into.
#include "platform/core/Result.h"
#include "platform/render/DrawQuad.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Framebuffer {
  public:
    Framebuffer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel at (x, y) as bytes R, G, B, A.
    std::array<std::uint8_t, 4> pixel(int x, int y) const;
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // Fills every pixel with an opaque colour.
    void clear(float r, float g, float b);
    // Blends a quad over the image (source-over, straight alpha).
    void draw(const DrawQuad& quad);
    // Writes the image as PNG.
    Status savePng(const std::string& path) const;

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace platform
