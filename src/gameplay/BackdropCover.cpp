#include "gameplay/BackdropCover.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

void BackdropCover::start() {
    authoredScale_ = object().localScale().x;
    Cover();
}

// Each frame: the window may be resized, and the camera zooms with it.
void BackdropCover::update() {
    Cover();
}

void BackdropCover::Cover() {
    const auto* camera = platform::Camera::main(engine());
    const auto* sprite = object().getComponent<platform::SpriteRenderer>();
    if (camera == nullptr || sprite == nullptr || !sprite->picture)
        return;
    const float width = sprite->picture->worldWidth();
    const float height = sprite->picture->worldHeight();
    if (width <= 0.0f || height <= 0.0f)
        return;
    const float viewHeight = 2.0f * camera->orthographicSize;
    const float viewWidth = viewHeight * camera->aspect();
    // The picture is centred on the stage, which the camera faces.
    const float scale = std::max({authoredScale_, viewWidth / width, viewHeight / height});
    object().setLocalScale({scale, scale, 1.0f});
}
