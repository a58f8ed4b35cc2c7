/*
 * Starts tweens on UI components by pairing a getter for the current value with a setter for each
 * new one, and returns the tween so that callers can adjust it further.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/ComponentTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

Tween& fade(Image& image, float alpha, float duration) {
    return tweenField(
        image, alpha, duration, [](Image& i) { return i.color.a; },
        [](Image& i, float value) { i.color.a = value; });
}

Tween& fade(CanvasGroup& group, float alpha, float duration) {
    return tweenField(
        group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float value) { g.alpha = value; });
}

Tween& anchorMove(RectTransform& rect, Vec2 to, float duration) {
    // The lambdas hold a Ref rather than the reference passed in, since they run long after this
    // call returns.
    const Ref<RectTransform> target(rect);
    return rect.engine().tweens().to(
        Ref<Tracked>(rect), [target] { return target->anchoredPosition; },
        [target](Vec2 value) { target->anchoredPosition = value; }, to, duration);
}

Tween& typeText(Text& text, std::string content, float duration) {
    text.text = std::move(content);
    // Zeroed before the tween is made, so the getter reports 0 as the start and the new text
    // doesn't show whole at first.
    text.visibleFraction = 0.0f;
    // Typing runs at an even pace, whatever the default ease of other tweens.
    return tweenField(
               text, 1.0f, duration, [](Text& t) { return t.visibleFraction; },
               [](Text& t, float value) { t.visibleFraction = value; })
        .setEase(Ease::Linear);
}

} // namespace platform
