/*
 * Turns text into a Json value and back. Parsing runs its checks from cheap to costly: a length
 * comparison, one pass that counts brackets, then the parser itself, whose exceptions become an
 * Error.
 */
#include "platform/json/JsonText.h"

namespace platform {

int jsonNestingDepth(std::string_view text, int stopAbove) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote does
            // not end the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // Only a new maximum can cross the limit: with stopAbove 2, "[[[[" returns 3 at the
            // third bracket.
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > stopAbove)
                    return deepest;
            }
            break;
        case ']':
        case '}':
            // Unbalanced closers make the text invalid; the parser reports that.
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

Result<Json> parseJson(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return Error{"too large (" + std::to_string(text.size()) + " bytes, the limit is " +
                     std::to_string(limits.maxBytes) + ")"};
    }
    // The scan stops at maxDepth + 1, so the message can only say "more than".
    if (jsonNestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        return Error{"nested too deeply (more than " + std::to_string(limits.maxDepth) +
                     " levels of arrays and objects)"};
    }
    try {
        // No callback, exceptions on, comments rejected.
        return Json::parse(text.begin(), text.end(), nullptr, true, false);
    } catch (const Json::exception& e) {
        // what() reads "[json.exception.parse_error.101] parse error at line 1, ...".
        std::string reason = e.what();
        // Drops the library's bracketed prefix; other texts stay whole.
        if (const auto close = reason.find("] ");
            reason.starts_with("[json.") && close != std::string::npos) {
            reason.erase(0, close + 2);
        }
        return Error{"not JSON: " + reason};
    }
}

std::string jsonText(const Json& value) {
    // Strings come from parsed (valid UTF-8) text or from the game; replace
    // anything else rather than throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace platform
