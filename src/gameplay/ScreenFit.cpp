#include "gameplay/ScreenFit.h"

#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"

void fitCameraToCanvas(platform::Camera& camera, platform::CanvasScaler& scaler) {
    const float refX = scaler.referenceResolution.x;
    const float refY = scaler.referenceResolution.y;
    const float aspect = camera.aspect();
    if (aspect >= refX / refY)
        return;
    camera.orthographicSize = refX / aspect * camera.orthographicSize / refY;
    scaler.matchWidthOrHeight = 0.0f;
}
