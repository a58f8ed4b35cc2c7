#pragma once
// Splits a label's markup into characters with their style. Known tags:
// <color=#rrggbb>, <b>, <size=n> and their closing forms; anything else that
// looks like a tag is shown as written.
#include <string_view>
#include <vector>

namespace platform {

struct StyledChar {
    char32_t code = 0;
    bool bold = false;
    // Font size in canvas units; 0 keeps the label's size.
    float size = 0.0f;
    // Colour from markup, when hasColor.
    bool hasColor = false;
    float r = 1, g = 1, b = 1;
};

// The visible characters of `markup`, tags removed, UTF-8 decoded.
std::vector<StyledChar> parseRichText(std::string_view markup);
// The same into `out`, replacing what it held and keeping its storage.
void parseRichText(std::string_view markup, std::vector<StyledChar>& out);

} // namespace platform
