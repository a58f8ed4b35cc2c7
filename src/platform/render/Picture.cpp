/*
 * Hands out increasing numbers from 1; relaxed ordering suffices for uniqueness across threads.
 */
#include "platform/render/Picture.h"

#include <atomic>

namespace platform {

std::uint64_t nextPictureSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace platform
