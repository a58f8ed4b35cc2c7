#pragma once
// Where the player's writable files (the preference store) live by default.
#include <string>

namespace platform {

// $XDG_DATA_HOME/singoff, or ~/.local/share/singoff when XDG_DATA_HOME is unset
// or empty (the folder is not created here).
std::string defaultStoreFolder();

} // namespace platform
