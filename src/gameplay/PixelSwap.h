#pragma once
// The pixel-art swap shared by the player and the partner: the object takes
// the named animation controller (none if the resource is missing) and the
// scale of the pixel stage.
#include <string_view>

namespace platform {
class Animator;
}

// Pixel art is drawn at three times the normal stage scale.
inline constexpr float PIXEL_SCALE = 3.0f;

void swapToPixelController(platform::Animator& animator, std::string_view controllerName);
