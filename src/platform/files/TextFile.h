#pragma once
// Whole-file text reads with a size limit, for charts, tables and saved records.
#include "platform/core/Result.h"

#include <cstddef>
#include <string>

namespace platform {

// Default ceiling of readTextFile: far above any chart or table the game ships.
inline constexpr std::size_t DEFAULT_MAX_TEXT_BYTES = std::size_t{16} << 20;

// Reads the whole file at path. Fails, naming the path, when it is missing, is
// not a regular file (a folder, a device, a FIFO: opened without blocking),
// cannot be read, or holds more than maxBytes bytes (never reads past
// maxBytes + 1, so a file that grows meanwhile cannot grow without bound).
Result<std::string> readTextFile(const std::string& path, std::size_t maxBytes = DEFAULT_MAX_TEXT_BYTES);

// The checks of readTextFile without the read: fails as it would.
Status checkReadableFile(const std::string& path, std::size_t maxBytes = DEFAULT_MAX_TEXT_BYTES);

} // namespace platform
