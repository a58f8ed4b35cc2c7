#pragma once
// The keyboard keys the game can bind, independent of SDL.
namespace platform {

enum class Key { Left, Down, Up, Right, D, F, J, K, Escape, Enter, Space, F11 };

} // namespace platform
