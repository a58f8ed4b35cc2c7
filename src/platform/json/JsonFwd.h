#pragma once
// The JSON value type by name only, for records that keep a JSON value as it
// was read; parsing and writing need platform/json/JsonText.h.
#include <nlohmann/json_fwd.hpp>

namespace platform {

// A parsed JSON document or value.
using Json = nlohmann::ordered_json;

} // namespace platform
