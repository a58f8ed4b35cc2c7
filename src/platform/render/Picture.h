#pragma once
// A picture: straight (non-premultiplied) RGBA, 8 bits per channel, rows top
// to bottom. Shared read-only between every renderer. A picture read from a
// file knows its size at once but holds its pixels only while something needs
// them: a renderer decodes them when it first draws the picture, and the
// window gives them back once they live in texture memory, whose copy then
// lives as long as the picture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Picture {
    // Pixel size of the image.
    int width = 0;
    int height = 0;
    // width * height * 4 bytes, R G B A; empty while a picture of a file is not decoded.
    // Mutable because decoding and dropping them does not change what the picture shows.
    mutable std::vector<std::uint8_t> pixels;
    // Pixel art is sampled nearest-neighbour, everything else bilinearly.
    bool nearest = false;
    // Pixels per world unit at scale 1.
    float pixelsPerUnit = 100.0f;
    // The path or address the picture was loaded from, for messages.
    std::string name;
    // The PNG file the pixels are decoded from on demand; empty for a picture made in memory.
    std::string file;
    // Set once decoding the file failed (and was reported): it is drawn as nothing.
    mutable bool unreadable = false;
    // The window's copy in texture memory (opaque here), freed with the picture.
    mutable std::shared_ptr<void> texture;

    // World size at scale 1.
    float worldWidth() const { return static_cast<float>(width) / pixelsPerUnit; }
    float worldHeight() const { return static_cast<float>(height) / pixelsPerUnit; }
    // True when the pixels are in memory.
    bool hasPixels() const { return !pixels.empty(); }
    // True when the pixels are missing but can be decoded from the file.
    bool needsDecoding() const { return pixels.empty() && !file.empty() && !unreadable; }
    // Gives the pixels back when the file can give them again.
    void dropPixels() const {
        if (!file.empty())
            std::vector<std::uint8_t>().swap(pixels);
    }
};

} // namespace platform
