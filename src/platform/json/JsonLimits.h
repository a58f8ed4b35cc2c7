#pragma once
// How much JSON text a reader accepts; kept apart from the parser so that a
// reader can state its ceilings without including the JSON library.
#include <cstddef>

namespace platform {

// Ceilings of parseJson. Depth counts open arrays and objects: {"a":[1]} is 2.
struct JsonLimits {
    std::size_t maxBytes = std::size_t{16} << 20;
    int maxDepth = 64;
};

} // namespace platform
