/*
 * Keeps the authored framing in components beside the camera and the scaler, and derives the live
 * values from it at each fit. Because a fit never writes to those components, it can be repeated
 * after any resize without the zoom adding up.
 */
#include "gameplay/ScreenFit.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"

namespace {

// Reuses a frame already on the object, so framing again overwrites the stored value instead of
// adding a second component.
template <typename Frame> Frame& frameOf(platform::SceneObject& object) {
    auto* frame = object.getComponent<Frame>();
    return frame != nullptr ? *frame : object.addComponent<Frame>();
}

} // namespace

void frameStage(platform::Camera& camera, float halfHeight) {
    frameOf<StageFrame>(camera.object()).halfHeight = halfHeight;
    camera.orthographicSize = halfHeight;
}

void frameCanvas(platform::CanvasScaler& scaler, float matchWidthOrHeight) {
    frameOf<CanvasFrame>(scaler.object()).matchWidthOrHeight = matchWidthOrHeight;
    scaler.matchWidthOrHeight = matchWidthOrHeight;
}

void fitCameraToCanvas(platform::Camera& camera, platform::CanvasScaler& scaler) {
    const auto* stage = camera.object().getComponent<StageFrame>();
    const auto* canvas = scaler.object().getComponent<CanvasFrame>();
    const float refX = scaler.referenceResolution.x;
    const float refY = scaler.referenceResolution.y;
    const float aspect = camera.aspect();
    // At least as wide as the reference: the authored values are put back, undoing an earlier
    // narrow fit.
    if (aspect >= refX / refY) {
        if (stage != nullptr)
            camera.orthographicSize = stage->halfHeight;
        if (canvas != nullptr)
            scaler.matchWidthOrHeight = canvas->matchWidthOrHeight;
        return;
    }
    // Keeps the reference width visible. With a 1280x720 reference, half height 5 and aspect 4:3,
    // this is 960 * 5 / 720, about 6.67.
    if (stage != nullptr)
        camera.orthographicSize = refX / aspect * stage->halfHeight / refY;
    scaler.matchWidthOrHeight = 0.0f;
}

float stageHalfHeight(const platform::Camera& camera) {
    const auto* frame = camera.object().getComponent<StageFrame>();
    return frame != nullptr ? frame->halfHeight : camera.orthographicSize;
}
