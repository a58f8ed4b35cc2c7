#pragma once
// Whole-file text reads with a size limit, for charts, tables and saved records.
#include "platform/core/Result.h"

#include <cstddef>
#include <string>

namespace platform {

// Default ceiling of readTextFile: far above any chart or table the game ships.
inline constexpr std::size_t DEFAULT_MAX_TEXT_BYTES = std::size_t{16} << 20;

// Reads the whole file at path. Fails, naming the path, when it is missing, is a
// folder, cannot be read, or holds more than maxBytes bytes (never reads past
// maxBytes + 1, so a device or pipe cannot make it grow without bound).
Result<std::string> readTextFile(const std::string& path, std::size_t maxBytes = DEFAULT_MAX_TEXT_BYTES);

} // namespace platform
