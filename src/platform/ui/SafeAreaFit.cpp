/*
 * Turns the safe area's pixel insets into canvas units and writes them to the object's
 * RectTransform as full-stretch anchors with a negative size. Each fit overwrites anchors, pivot,
 * position and size, so values set elsewhere do not last.
 */
#include "platform/ui/SafeAreaFit.h"

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"

namespace platform {

void SafeAreaFit::start() {
    fit();
}

void SafeAreaFit::update() {
    fit();
}

void SafeAreaFit::fit() {
    auto* rect = object().getComponent<RectTransform>();
    if (rect == nullptr)
        return;
    SafeArea insets;
    if (const auto* area = engine().findService<SafeArea>())
        insets = *area;
    // The insets are screen pixels; the rectangle is laid out in canvas units.
    float scale = 1.0f;
    // The nearest canvas above decides the scale; one without a scaler leaves it at 1.
    for (Ref<SceneObject> node = object().parent(); node; node = node->parent()) {
        if (node->getComponent<Canvas>() == nullptr)
            continue;
        if (const auto* scaler = node->getComponent<CanvasScaler>())
            scale = scaler->scaleFactor(engine().renderer().screenSize());
        break;
    }
    // Keeps the divisions below from dividing by zero or flipping the insets.
    if (scale <= 0.0f)
        scale = 1.0f;
    const float left = insets.left / scale, right = insets.right / scale;
    const float top = insets.top / scale, bottom = insets.bottom / scale;
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 0.5f};
    // With left 40 and right 0 in a parent 800 wide, the centre moves by 20 and the width becomes
    // 760, so the rectangle runs from 40 to 800.
    rect->anchoredPosition = {(left - right) / 2.0f, (bottom - top) / 2.0f};
    rect->sizeDelta = {-(left + right), -(top + bottom)};
}

} // namespace platform
