#pragma once
// Scales a canvas from its reference resolution to the screen.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class CanvasScaler : public Component {
  public:
    // The screen size the layout was authored for.
    Vec2 referenceResolution{1920.0f, 1080.0f};
    // 0 scales by width, 1 by height, in between blends the two logarithmically.
    float matchWidthOrHeight = 0.5f;
    // Scales so the whole reference rectangle fits the screen (by height on
    // wider screens, by width on narrower ones), in place of the blend.
    bool fitInside = false;

    // Screen pixels per canvas unit on a screen of the given size.
    float scaleFactor(Vec2 screenSize) const;
    // Canvas size in canvas units on a screen of the given size.
    Vec2 canvasSize(Vec2 screenSize) const;
};

} // namespace platform
