/*
 * Reads single JSON values into C++ fields and words the errors for those that do not fit. Each
 * reader checks the JSON type first, then the range, and assigns the field last, so a failed read
 * leaves it as it was. Both integer widths share one template, and float goes through the double
 * reader before its own range check.
 */
#include "platform/json/JsonRecord.h"

#include <cmath>
#include <limits>

namespace platform {

Error jsonError(const std::string& path, std::string_view what) {
    std::string message = path.empty() ? std::string("document") : path;
    message += ": ";
    message += what;
    return Error{std::move(message)};
}

Error jsonTypeError(const std::string& path, std::string_view expected, const Json& value) {
    std::string what = "expected ";
    what += expected;
    what += ", found ";
    what += value.is_number() ? "number" : value.type_name();
    return jsonError(path, what);
}

namespace {
// Reads an integral JSON number (120 or 120.0) that fits in [low, high].
template <class Int> Status readInteger(const Json& value, Int& out, std::string& path) {
    constexpr auto low = std::numeric_limits<Int>::min();
    constexpr auto high = std::numeric_limits<Int>::max();
    // A lambda, so that the value is turned into text only when a check fails.
    const auto outOfRange = [&] {
        return jsonError(path, "number out of range (" + jsonText(value) + " does not fit in " +
                                   std::to_string(sizeof(Int) * 8) + "-bit integer)");
    };
    // This test comes before the next one because the library counts unsigned numbers as integers
    // too, and reading a value above the int64 maximum as signed would change it.
    if (value.is_number_unsigned()) {
        const std::uint64_t v = value.get<std::uint64_t>();
        // For a 32-bit field 3000000000 exceeds 2147483647 and is refused here.
        if (v > static_cast<std::uint64_t>(high))
            return outOfRange();
        out = static_cast<Int>(v);
        return {};
    }
    if (value.is_number_integer()) {
        const std::int64_t v = value.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(low) || v > static_cast<std::int64_t>(high))
            return outOfRange();
        out = static_cast<Int>(v);
        return {};
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // JSON text cannot spell infinity or NaN, but a Json value built in code can hold them.
        if (!std::isfinite(v))
            return jsonError(path, "number is not finite");
        // 120.0 equals its truncation and goes on; 120.5 truncates to 120 and is reported as the
        // wrong type, not as out of range.
        if (std::trunc(v) != v)
            return jsonTypeError(path, "an integer", value);
        // 2^(bits-1) is exact as a double; the high bound is exclusive.
        const double limit = std::ldexp(1.0, static_cast<int>(sizeof(Int) * 8 - 1));
        // For 32 bits the limit is 2147483648, so -2147483648.0 passes and 2147483648.0 fails. The
        // check has to precede the cast, which is undefined for a double outside the integer's
        // range.
        if (v < -limit || v >= limit)
            return outOfRange();
        out = static_cast<Int>(v);
        return {};
    }
    // Null members never get here through JsonMemberReader, which skips them, but a null inside a
    // list does and is an error.
    return jsonTypeError(path, "an integer", value);
}
} // namespace

// Nothing is converted: 0, 1 and "true" are type errors.
Status JsonField<bool>::read(const Json& value, bool& out, std::string& path) {
    if (!value.is_boolean())
        return jsonTypeError(path, "true or false", value);
    out = value.get<bool>();
    return {};
}

Status JsonField<std::int32_t>::read(const Json& value, std::int32_t& out, std::string& path) {
    return readInteger(value, out, path);
}

Status JsonField<std::int64_t>::read(const Json& value, std::int64_t& out, std::string& path) {
    return readInteger(value, out, path);
}

// Whole numbers are accepted as well; one beyond 2^53 may be rounded to a nearby double.
Status JsonField<double>::read(const Json& value, double& out, std::string& path) {
    if (!value.is_number())
        return jsonTypeError(path, "a number", value);
    const double v = value.get<double>();
    if (!std::isfinite(v))
        return jsonError(path, "number is not finite");
    out = v;
    return {};
}

Status JsonField<float>::read(const Json& value, float& out, std::string& path) {
    double v = 0;
    if (Status status = JsonField<double>::read(value, v, path); !status)
        return status;
    // Checked while still a double, since the cast is undefined beyond the float range: 1e39 fails
    // here, while 0.1 passes and is rounded to a float.
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        return jsonError(path, "number out of range (" + jsonText(value) + " does not fit in a float)");
    }
    out = static_cast<float>(v);
    return {};
}

Status JsonField<std::string>::read(const Json& value, std::string& out, std::string& path) {
    if (!value.is_string())
        return jsonTypeError(path, "a string", value);
    out = value.get<std::string>();
    return {};
}

} // namespace platform
