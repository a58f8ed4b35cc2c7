#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

float CanvasScaler::scaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    if (fitInside)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blending in log space makes 0.5 treat a screen twice as wide and half as tall like the reference.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

Vec2 CanvasScaler::canvasSize(Vec2 screen) const {
    const float scale = scaleFactor(screen);
    return {screen.x / scale, screen.y / scale};
}

} // namespace platform
