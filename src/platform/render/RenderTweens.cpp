/*
 * Builds the fade from a getter and a setter for alpha alone, leaving red, green and blue to other
 * code.
 */
#include "platform/render/RenderTweens.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/ComponentTween.h"

namespace platform {

Tween& fade(SpriteRenderer& sprite, float alpha, float duration) {
    return tweenField(
        sprite, alpha, duration, [](SpriteRenderer& s) { return s.color.a; },
        [](SpriteRenderer& s, float value) { s.color.a = value; });
}

} // namespace platform
