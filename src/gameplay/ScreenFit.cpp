#include "gameplay/ScreenFit.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"

void fitCameraToCanvas(platform::Camera& camera, platform::CanvasScaler& scaler) {
    auto* frame = camera.object().getComponent<StageFrame>();
    if (frame == nullptr) {
        frame = &camera.object().addComponent<StageFrame>();
        frame->halfHeight = camera.orthographicSize;
    }
    const float refX = scaler.referenceResolution.x;
    const float refY = scaler.referenceResolution.y;
    const float aspect = camera.aspect();
    if (aspect >= refX / refY) {
        camera.orthographicSize = frame->halfHeight;
        scaler.matchWidthOrHeight = 1.0f;
        return;
    }
    camera.orthographicSize = refX / aspect * frame->halfHeight / refY;
    scaler.matchWidthOrHeight = 0.0f;
}

float stageHalfHeight(const platform::Camera& camera) {
    const auto* frame = camera.object().getComponent<StageFrame>();
    return frame != nullptr ? frame->halfHeight : camera.orthographicSize;
}
