/*
 * Caches the parsed characters and rebuilds them when the text or the bold colouring differs from
 * what was last parsed.
 */
#include "platform/ui/Text.h"

namespace platform {

const std::vector<StyledChar>& Text::styledChars() const {
    if (!parsed_ || parsedFrom_ != text || parsedColorBold_ != colorBold ||
        (colorBold && parsedBoldColor_ != boldColor)) {
        // Assigning into the existing string reuses its capacity.
        parsedFrom_.assign(text);
        parseRichText(text, styled_);
        if (colorBold)
            for (StyledChar& c : styled_)
                if (c.bold && !c.hasColor) {
                    // Marked as coloured so that boldColor counts as the character's own colour.
                    c.hasColor = true;
                    c.r = boldColor.r;
                    c.g = boldColor.g;
                    c.b = boldColor.b;
                }
        parsedColorBold_ = colorBold;
        parsedBoldColor_ = boldColor;
        parsed_ = true;
    }
    return styled_;
}

} // namespace platform
