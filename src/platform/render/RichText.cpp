/*
 * Turns label markup into a flat list of characters, each carrying its full style. One pass moves
 * an index through the text: a known tag changes the open styles and is skipped, and everything
 * else is decoded as UTF-8 and stamped with the styles on top. Closing tags without an opening one
 * do nothing.
 */
#include "platform/render/RichText.h"

#include <charconv>
#include <cstdint>

namespace platform {
namespace {

struct Style {
    bool hasColor = false;
    float r = 1, g = 1, b = 1;
};

// Decodes one UTF-8 sequence; malformed bytes read as U+FFFD.
char32_t nextCode(std::string_view s, std::size_t& i) {
    // Unsigned, because a plain char may be negative and would break the shifts and comparisons
    // below.
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t lead = byte(i);
    // Number of continuation bytes the lead byte announces; -1 for a byte that cannot start a
    // sequence.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return extra == 0 ? lead : 0xFFFD;
    }
    // Keeps the lead byte's payload bits. For C3 A9: 0xC3 & 0x1F is 3, then 3 << 6 | 0x29 gives
    // 0xE9.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Skips the lead byte only, so the byte that broke the sequence is read again as a
            // start of its own.
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return code;
}

bool parseHexColor(std::string_view v, Style& style) {
    if (v.size() != 7 || v[0] != '#')
        return false;
    unsigned value = 0;
    // The end pointer must reach the last digit, which rejects values such as "#12345g".
    if (std::from_chars(v.data() + 1, v.data() + 7, value, 16).ptr != v.data() + 7)
        return false;
    style = {true, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
    return true;
}

} // namespace

std::vector<StyledChar> parseRichText(std::string_view markup) {
    std::vector<StyledChar> out;
    parseRichText(markup, out);
    return out;
}

void parseRichText(std::string_view markup, std::vector<StyledChar>& out) {
    out.clear();
    // Open-tag stacks kept from label to label, so parsing allocates nothing once
    // the deepest markup has been seen. Per thread, like the line store of layoutText.
    thread_local std::vector<Style> colors;
    thread_local std::vector<float> sizes;
    // The bottom entries are the label's own style and are never popped, so back() is valid
    // throughout.
    colors.assign(1, Style{});
    sizes.assign(1, 0.0f);
    // A count rather than a flag, so text stays bold until the outermost <b> closes.
    int bold = 0;
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            const std::size_t close = markup.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = markup.substr(i + 1, close - i - 1);
                bool known = true;
                Style color;
                float size = 0;
                if (tag == "b")
                    ++bold;
                else if (tag == "/b")
                    bold = bold > 0 ? bold - 1 : 0;
                else if (tag.starts_with("color=") && parseHexColor(tag.substr(6), color))
                    colors.push_back(color);
                else if (tag == "/color") {
                    if (colors.size() > 1)
                        colors.pop_back();
                } else if (tag.starts_with("size=") &&
                           std::from_chars(tag.data() + 5, tag.data() + tag.size(), size).ptr ==
                               tag.data() + tag.size() &&
                           size > 0)
                    sizes.push_back(size);
                else if (tag == "/size") {
                    if (sizes.size() > 1)
                        sizes.pop_back();
                } else
                    known = false;
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unknown tag gives up only its '<' here, and scanning goes on inside it: in "a<3
        // <b>hi</b>" the first '<' is shown and the <b> still works.
        const Style& c = colors.back();
        out.push_back({nextCode(markup, i), bold > 0, sizes.back(), c.hasColor, c.r, c.g, c.b});
    }
}

} // namespace platform
