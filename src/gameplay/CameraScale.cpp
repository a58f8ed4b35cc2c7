#include "gameplay/CameraScale.h"

#include "gameplay/GameManger.h"
#include "gameplay/ScreenFit.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"

void CameraScale::start() {
    UpdateResolution();
}

void CameraScale::UpdateResolution() {
    auto* camera = platform::Camera::main(engine());
    auto* scaler = object().getComponent<platform::CanvasScaler>();
    if (camera != nullptr && scaler != nullptr)
        fitCameraToCanvas(*camera, *scaler);
    if (auto* game = GameManger::THIS.get())
        game->CaculateDistance();
}
