#pragma once
// Maps SDL key codes and game-controller buttons to the keys the game can bind.
#include "platform/input/Key.h"

#include <optional>
#include <string>

namespace platform {

// The bindable key of an SDL keycode, if it is one.
std::optional<Key> keyFromSdl(int sdlKeycode);
// The bindable button of an SDL game-controller button, if it is one.
std::optional<Key> keyFromPadButton(int sdlButton);
// The bindable key of an SDL key name ("Left", "D", "Escape", "Return") or a
// controller button's ("pad:a", "pad:dpleft", "pad:start"), if it is one.
std::optional<Key> keyFromName(const std::string& name);
// The SDL name of a bindable key ("D", "Left", "pad:a"), as keyFromName reads it.
std::string keyName(Key key);

} // namespace platform
