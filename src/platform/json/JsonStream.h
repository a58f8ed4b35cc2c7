#pragma once
// Reading described records straight from JSON text, without building the
// document first: the fast road for large files (charts). It walks the text
// once and fills the record as it goes. It takes only the plain road: any
// document it is not sure to read exactly as readRecord would (a syntax
// error, a member of the wrong type, a null member, an escape or a non-ASCII
// byte in a string, a number out of range ...) makes it give up, and the
// caller reads the text through parseJson and readRecord, which either read
// it the same way or say precisely what is wrong. So it never needs error
// messages of its own, and a record it returns is the one readRecord returns.
#include "platform/json/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text being read and the position in it.
class JsonCursor {
  public:
    explicit JsonCursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }
    // The next character after white space, or 0 at the end.
    char peek() {
        skipSpace();
        return p_ < end_ ? *p_ : '\0';
    }
    // Takes `c` if it comes next.
    bool take(char c) {
        if (peek() != c)
            return false;
        ++p_;
        return true;
    }
    bool atEnd() {
        skipSpace();
        return p_ == end_;
    }
    // A string of plain ASCII without escapes, as a view of the text.
    std::optional<std::string_view> plainString();
    // The literal `word` (true, false, null).
    bool literal(std::string_view word);

    // A number as the JSON library classifies it: a whole number without
    // fraction or exponent is unsigned (>= 0) or signed when it fits 64 bits,
    // anything else a double.
    struct Number {
        enum class Kind { Unsigned, Signed, Float } kind = Kind::Float;
        std::uint64_t u = 0;
        std::int64_t i = 0;
        double f = 0;
        double asDouble() const {
            return kind == Kind::Unsigned ? static_cast<double>(u)
                   : kind == Kind::Signed ? static_cast<double>(i)
                                          : f;
        }
    };
    std::optional<Number> number();
    // Passes over one value of any kind, without reading it.
    bool skipValue(int depth = 0);
    // The text of the value that starts next, passed over.
    std::optional<std::string_view> valueText();

  private:
    const char* p_;
    const char* end_;
};

// How a field type is read from the cursor; false gives up.
template <class T, class Enable = void> struct JsonStreamField;

template <> struct JsonStreamField<bool> {
    static bool read(JsonCursor& in, bool& out) {
        if (in.literal("true"))
            return out = true, true;
        if (in.literal("false"))
            return out = false, true;
        return false;
    }
};

template <class Int>
requires(std::same_as<Int, std::int32_t> || std::same_as<Int, std::int64_t>) struct JsonStreamField<Int> {
    // The same bounds as readRecord's integers: 120 and 120.0 fit, 120.5 does not.
    static bool read(JsonCursor& in, Int& out) {
        const auto n = in.number();
        if (!n)
            return false;
        constexpr auto low = std::numeric_limits<Int>::min();
        constexpr auto high = std::numeric_limits<Int>::max();
        switch (n->kind) {
        case JsonCursor::Number::Kind::Unsigned:
            if (n->u > static_cast<std::uint64_t>(high))
                return false;
            out = static_cast<Int>(n->u);
            return true;
        case JsonCursor::Number::Kind::Signed:
            if (n->i < static_cast<std::int64_t>(low) || n->i > static_cast<std::int64_t>(high))
                return false;
            out = static_cast<Int>(n->i);
            return true;
        case JsonCursor::Number::Kind::Float: {
            const double v = n->f;
            const double limit = std::ldexp(1.0, static_cast<int>(sizeof(Int) * 8 - 1));
            if (!std::isfinite(v) || std::trunc(v) != v || v < -limit || v >= limit)
                return false;
            out = static_cast<Int>(v);
            return true;
        }
        }
        return false;
    }
};

template <> struct JsonStreamField<double> {
    static bool read(JsonCursor& in, double& out) {
        const auto n = in.number();
        if (!n || !std::isfinite(n->asDouble()))
            return false;
        out = n->asDouble();
        return true;
    }
};

template <> struct JsonStreamField<float> {
    static bool read(JsonCursor& in, float& out) {
        double v = 0;
        if (!JsonStreamField<double>::read(in, v) ||
            std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
            return false;
        out = static_cast<float>(v);
        return true;
    }
};

template <> struct JsonStreamField<std::string> {
    static bool read(JsonCursor& in, std::string& out) {
        const auto s = in.plainString();
        if (!s)
            return false;
        out.assign(*s);
        return true;
    }
};

// A value kept as it was: its text goes through the JSON library (rare and small).
template <> struct JsonStreamField<Json> { static bool read(JsonCursor& in, Json& out); };

template <class T> struct JsonStreamField<std::vector<T>> {
    static bool read(JsonCursor& in, std::vector<T>& out) {
        if (!in.take('['))
            return false;
        out.clear();
        if (in.take(']'))
            return true;
        do {
            if (!JsonStreamField<T>::read(in, out.emplace_back()))
                return false;
        } while (in.take(','));
        return in.take(']');
    }
};

// The visitor describe() drives for one member name: reads the field of that name.
class JsonStreamMember {
  public:
    JsonStreamMember(JsonCursor& in, std::string_view name) : in_(in), name_(name) {}

    template <class T> void operator()(const char* name, T& field) {
        if (found_ || name_ != name)
            return;
        found_ = true;
        // A null member keeps the field's default in readRecord, also after an
        // earlier member of the same name: left to it.
        ok_ = in_.peek() != 'n' && JsonStreamField<T>::read(in_, field);
    }
    bool found() const { return found_; }
    bool ok() const { return ok_; }

  private:
    JsonCursor& in_;
    std::string_view name_;
    bool found_ = false;
    bool ok_ = false;
};

template <JsonRecord T> struct JsonStreamField<T> {
    static bool read(JsonCursor& in, T& out) {
        if (!in.take('{'))
            return false;
        out = T{};
        if (in.take('}'))
            return true;
        do {
            const auto name = in.plainString();
            if (!name || !in.take(':'))
                return false;
            JsonStreamMember member(in, *name);
            describe(member, out);
            if (member.found() ? !member.ok() : !in.skipValue())
                return false;
        } while (in.take(','));
        return in.take('}');
    }
};

// The record in `text`, or nothing when the text is not one the fast road
// reads (the caller then reads it through parseJson and readRecord). The
// caller checks the text's size and depth first, as parseJson does.
template <JsonRecord T> std::optional<T> streamRecord(std::string_view text) {
    JsonCursor in(text);
    std::optional<T> record(std::in_place);
    if (!JsonStreamField<T>::read(in, *record) || !in.atEnd())
        return std::nullopt;
    return record;
}

} // namespace platform
