#include "ui/SafeAreaCanvas.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SafeArea.h"

namespace {

// Screen pixels per canvas unit at which `reference` fits inside `screen` less
// the insets, or `scale` (the scaler's own) if that is smaller.
float fittedScale(platform::Vec2 screen, platform::Vec2 reference, float scale,
                  const platform::SafeArea& insets) {
    const float width = screen.x - insets.left - insets.right;
    const float height = screen.y - insets.top - insets.bottom;
    if (width <= 0.0f || height <= 0.0f)
        return scale;
    return std::min({scale, width / reference.x, height / reference.y});
}

} // namespace

void SafeAreaCanvas::awake() {
    if (const auto* scaler = object().getComponent<platform::CanvasScaler>())
        authored_ = scaler->referenceResolution;
}

void SafeAreaCanvas::start() {
    fit();
}

void SafeAreaCanvas::update() {
    fit();
}

void SafeAreaCanvas::fit() {
    auto* scaler = object().getComponent<platform::CanvasScaler>();
    if (scaler == nullptr || authored_.x <= 0.0f || authored_.y <= 0.0f)
        return;
    platform::SafeArea insets;
    if (const auto* area = engine().findService<platform::SafeArea>())
        insets = *area;
    const platform::Vec2 screen = engine().renderer().screenSize();
    scaler->referenceResolution = authored_;
    const float scale = scaler->scaleFactor(screen);
    const float fitted = fittedScale(screen, authored_, scale, insets);
    // Every way the scaler maps the reference to the screen scales inversely with
    // the reference's size, so a reference grown by scale / fitted draws at `fitted`.
    if (fitted > 0.0f && fitted < scale)
        scaler->referenceResolution = authored_ * (scale / fitted);
}
