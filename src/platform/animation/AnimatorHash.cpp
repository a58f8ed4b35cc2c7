/*
 * Folds the name's bytes, in order, into one int.
 */
#include "platform/animation/AnimatorHash.h"

#include <cstdint>

namespace platform {

int animatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Without the cast, a negative char would sign-extend and flip the upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace platform
