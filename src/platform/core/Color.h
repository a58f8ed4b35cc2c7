#pragma once
// A colour with alpha, each channel 0..1.
#include <cstdint>
#include <string_view>

namespace platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 0..255 channels.
    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // From "#rrggbb" or "#rrggbbaa"; opaque white when malformed.
    static Color fromHex(std::string_view hex);
    // The same colour with another alpha.
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(Color, Color) = default;
};

} // namespace platform
