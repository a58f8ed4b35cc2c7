/*
 * Scans JSON text in place with a cursor, handing out strings, numbers and whole values without
 * building a document. Each reader takes one token or value and leaves the cursor just behind it.
 * A failure may leave the cursor part way through, so the attempt cannot be resumed from there and
 * the failure is passed up until streamRecord returns nothing. Container syntax is checked by
 * take(), which skips white space before it looks.
 */
#include "platform/json/JsonStream.h"

namespace platform {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Text nested deeper than this is left to the parser, which the caller has limited already.
constexpr int MAX_SKIP_DEPTH = 256;

} // namespace

// The result points into the text being read, so it must not outlive that text. A string with no
// closing quote fails as well.
std::optional<std::string_view> JsonCursor::plainString() {
    if (!take('"'))
        return std::nullopt;
    const char* start = p_;
    while (p_ < end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            std::string_view s(start, static_cast<std::size_t>(p_ - start));
            ++p_;
            return s;
        }
        // Escapes and UTF-8 have rules of their own: the full reader checks those.
        if (c == '\\' || c < 0x20 || c >= 0x80)
            return std::nullopt;
        ++p_;
    }
    return std::nullopt;
}

// The remaining length is compared first, so the view never reaches past the end. In "truex" the
// word true matches, and the x left over fails at the caller's next take() or atEnd().
bool JsonCursor::literal(std::string_view word) {
    skipSpace();
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
        return false;
    p_ += word.size();
    return true;
}

// Scans ahead with q and moves p_ past the number only on success. For "01" it stops after the 0,
// and the 1 left behind makes the caller's next step fail.
std::optional<JsonCursor::Number> JsonCursor::number() {
    skipSpace();
    const char* start = p_;
    const char* q = p_;
    if (q < end_ && *q == '-')
        ++q;
    // JSON's grammar: no leading zeros, digits on both sides of the point, an exponent with digits.
    if (q == end_ || !isDigit(*q))
        return std::nullopt;
    if (*q == '0')
        ++q;
    else
        while (q < end_ && isDigit(*q))
            ++q;
    bool whole = true;
    if (q < end_ && *q == '.') {
        whole = false;
        ++q;
        if (q == end_ || !isDigit(*q))
            return std::nullopt;
        while (q < end_ && isDigit(*q))
            ++q;
    }
    if (q < end_ && (*q == 'e' || *q == 'E')) {
        whole = false;
        ++q;
        if (q < end_ && (*q == '+' || *q == '-'))
            ++q;
        if (q == end_ || !isDigit(*q))
            return std::nullopt;
        while (q < end_ && isDigit(*q))
            ++q;
    }
    Number n;
    // 7 becomes Unsigned and -7 Signed. 18446744073709551616 is 2^64, so from_chars reports it out
    // of range and control falls through to the double below.
    if (whole) {
        // As the JSON library does: a whole number too large for 64 bits becomes a double.
        if (*start == '-') {
            if (auto r = std::from_chars(start, q, n.i); r.ec == std::errc{} && r.ptr == q) {
                n.kind = Number::Kind::Signed;
                p_ = q;
                return n;
            }
        } else if (auto r = std::from_chars(start, q, n.u); r.ec == std::errc{} && r.ptr == q) {
            n.kind = Number::Kind::Unsigned;
            p_ = q;
            return n;
        }
    }
    // A number beyond the range of a double, such as 1e999, is reported as an error here and gives
    // up.
    const auto r = std::from_chars(start, q, n.f);
    if (r.ec != std::errc{} || r.ptr != q)
        return std::nullopt;
    n.kind = Number::Kind::Float;
    p_ = q;
    return n;
}

// Each nested array or object adds one to depth, which bounds the recursion and with it the stack.
// Strings in the skipped value must be plain too, or the skip fails.
bool JsonCursor::skipValue(int depth) {
    if (depth > MAX_SKIP_DEPTH)
        return false;
    switch (peek()) {
    case '"':
        return plainString().has_value();
    case '{':
        // peek() has already passed the white space, so p_ stands on the bracket itself.
        ++p_;
        if (take('}'))
            return true;
        do {
            if (!plainString() || !take(':') || !skipValue(depth + 1))
                return false;
        } while (take(','));
        return take('}');
    case '[':
        ++p_;
        if (take(']'))
            return true;
        // A comma calls for another value: in "[1,]" the second round meets the closing bracket,
        // finds no number there and fails.
        do {
            if (!skipValue(depth + 1))
                return false;
        } while (take(','));
        return take(']');
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    default:
        // Any other character lands here, as does the 0 that peek() gives at the end, and number()
        // refuses what does not start one.
        return number().has_value();
    }
}

std::optional<std::string_view> JsonCursor::valueText() {
    // Skipped before start is taken, so that the view begins at the value itself.
    skipSpace();
    const char* start = p_;
    if (!skipValue())
        return std::nullopt;
    return std::string_view(start, static_cast<std::size_t>(p_ - start));
}

bool JsonStreamField<Json>::read(JsonCursor& in, Json& out) {
    const auto text = in.valueText();
    if (!text)
        return false;
    // The arguments switch off the callback, exceptions and comments, so bad text yields a
    // discarded value instead of a throw. In that case out has already been overwritten.
    out = Json::parse(text->begin(), text->end(), nullptr, false, false);
    return !out.is_discarded();
}

} // namespace platform
