/*
 * Parses hex colour text, two digits per channel, and falls back to opaque white on any other
 * length or on a bad digit.
 */
#include "platform/core/Color.h"

namespace platform {
namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

Color Color::fromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return white();
    // Six digits leave alpha at 255: "#ff8000" gives 255, 128, 0, 255.
    int bytes[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return white();
        bytes[i] = hi * 16 + lo;
    }
    return fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

} // namespace platform
