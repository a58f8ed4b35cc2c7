#pragma once
// The layout rectangle of a UI object, placed inside its parent's rectangle.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

// A rectangle in canvas units: x right, y up, origin at the canvas's bottom-left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Component {
  public:
    // Corners in the parent rectangle (0..1) that this rectangle's corners follow.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // Point of this rectangle (0..1) placed at the anchored position.
    Vec2 pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchors' reference point.
    Vec2 anchoredPosition{0.0f, 0.0f};
    // Size added to the distance between the anchors.
    Vec2 sizeDelta{100.0f, 100.0f};

    // This rectangle in canvas units, from the parent chain up to the canvas.
    Rect canvasRect() const;
    // Width and height in canvas units.
    Vec2 size() const;
};

} // namespace platform
