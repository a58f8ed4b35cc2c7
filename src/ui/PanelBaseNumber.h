#pragma once
// Numbers on panel labels, written the way players read them: a whole score
// without decimals ("150"), any other value in its shortest exact form.
#include <charconv>
#include <cmath>
#include <string>

inline std::string generalNumber(float value) {
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 1e15f) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}
