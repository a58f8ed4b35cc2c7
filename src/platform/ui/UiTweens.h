#pragma once
// Tween helpers for UI widgets.
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

#include <string>

namespace platform {

class CanvasGroup;
class Image;
class RectTransform;
class Text;

// Fades an image's colour alpha.
Tween& fade(Image& image, float alpha, float duration);
// Fades an overlay group's opacity.
Tween& fade(CanvasGroup& group, float alpha, float duration);
// Moves a layout rectangle's anchored position.
Tween& anchorMove(RectTransform& rect, Vec2 to, float duration);
// Sets the label's text and reveals it over `duration` (markup is never typed out).
Tween& typeText(Text& text, std::string content, float duration);

} // namespace platform
