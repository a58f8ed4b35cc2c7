/*
 * Writes a float with std::to_chars in fixed notation; 64 characters hold any float.
 */
#include "ui/DecimalText.h"

#include <array>
#include <charconv>

std::string shortestDecimal(float value) {
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return std::string(text.data(), written.ptr);
}
