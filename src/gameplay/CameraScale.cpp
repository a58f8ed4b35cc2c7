/*
 * Refits the main camera to the canvas at start and whenever the renderer's screen size differs
 * from the last one fitted, then has the running song, if there is one, measure its lanes again.
 */
#include "gameplay/CameraScale.h"

#include "gameplay/GameManger.h"
#include "gameplay/ScreenFit.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"

void CameraScale::start() {
    UpdateResolution();
}

void CameraScale::update() {
    const platform::Vec2 screen = engine().renderer().screenSize();
    if (screen.x != fittedTo_.x || screen.y != fittedTo_.y)
        UpdateResolution();
}

void CameraScale::UpdateResolution() {
    // Recorded before the null checks, so a missing camera or scaler is not tried again until the
    // size next changes.
    fittedTo_ = engine().renderer().screenSize();
    auto* camera = platform::Camera::main(engine());
    auto* scaler = object().getComponent<platform::CanvasScaler>();
    if (camera != nullptr && scaler != nullptr)
        fitCameraToCanvas(*camera, *scaler);
    if (auto* game = GameManger::THIS.get())
        game->CaculateDistance();
}
