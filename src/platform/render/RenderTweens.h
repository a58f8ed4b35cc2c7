#pragma once
// Tween helpers for world sprites.
#include "platform/tween/Tween.h"

namespace platform {

class SpriteRenderer;

// Fades the sprite's colour alpha to `alpha` over `duration` seconds.
Tween& fade(SpriteRenderer& sprite, float alpha, float duration);

} // namespace platform
