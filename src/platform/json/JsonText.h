#pragma once
// JSON text in and out, with limits that keep hostile files (charts and saves a
// player can replace) from exhausting memory or the stack.
#include "platform/core/Result.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The deepest nesting of arrays and objects in text, counted without parsing
// (brackets inside strings do not count); stops counting at stopAbove + 1.
int jsonNestingDepth(std::string_view text, int stopAbove);

// Parses text as one JSON document. Fails with a reason (too large, nested too
// deeply, or the parser's message with line and column) instead of throwing.
// The depth is checked before parsing, so no step can recurse without bound.
Result<Json> parseJson(std::string_view text, const JsonLimits& limits = {});

// Compact JSON text of a value.
std::string jsonText(const Json& value);

} // namespace platform
