#pragma once
// Maps SDL key codes to the keys the game can bind.
#include "platform/input/Key.h"

#include <optional>

namespace platform {

// The bindable key of an SDL keycode, if it is one.
std::optional<Key> keyFromSdl(int sdlKeycode);

} // namespace platform
