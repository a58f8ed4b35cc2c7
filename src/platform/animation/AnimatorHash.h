#pragma once
// The number an animation parameter name is known by (Animator::StringToHash).
#include <string_view>

namespace platform {

// 32-bit FNV-1a of name: stable across runs, so hashes may be kept in constants.
int animatorHash(std::string_view name);

} // namespace platform
