/*
 * Computes a rectangle on demand by recursing through the parents until an object with a Canvas
 * supplies the screen-sized root. Nothing is cached, so a changed anchor or parent shows in the
 * next call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace platform {

Rect RectTransform::canvasRect() const {
    SceneObject& self = object();
    if (self.getComponent<Canvas>()) {
        // A canvas covers the whole screen, in canvas units.
        const Vec2 screen = engine().renderer().screenSize();
        const CanvasScaler* scaler = self.getComponent<CanvasScaler>();
        const Vec2 size = scaler ? scaler->canvasSize(screen) : screen;
        return {0, 0, size.x, size.y};
    }
    // Without a parent that has a RectTransform the anchors all fall on the origin, and only
    // sizeDelta gives a size.
    Rect parent{0, 0, 0, 0};
    if (SceneObject* up = self.parent().get())
        if (const RectTransform* rect = up->getComponent<RectTransform>())
            parent = rect->canvasRect();
    // In a parent 800 wide at x 0, both anchors at 0.5 give 400; with sizeDelta 100 and a centred
    // pivot the rectangle runs from 350 to 450.
    const float minX = parent.x + parent.width * anchorMin.x, maxX = parent.x + parent.width * anchorMax.x;
    const float minY = parent.y + parent.height * anchorMin.y, maxY = parent.y + parent.height * anchorMax.y;
    const float width = maxX - minX + sizeDelta.x, height = maxY - minY + sizeDelta.y;
    const float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    const float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

Vec2 RectTransform::size() const {
    const Rect r = canvasRect();
    return {r.width, r.height};
}

} // namespace platform
