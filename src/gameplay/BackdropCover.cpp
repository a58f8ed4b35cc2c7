#include "gameplay/BackdropCover.h"

#include <algorithm>
#include <cmath>

#include "gameplay/ScreenFit.h"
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
    // The picture is centred on the stage; the camera may look a little
    // beside that centre, and the picture must reach the far edge too.
    const platform::Vec3 eye = camera->object().position();
    const platform::Vec3 centre = object().position();
    // On a screen narrower than the stage only its band needs covering: the
    // letterbox above and below it is the HUD's, and growing the picture to
    // the whole tall view would dwarf the singers in front of it.
    const float viewHeight =
        2.0f * (std::min(camera->orthographicSize, stageHalfHeight(*camera)) + std::abs(eye.y - centre.y));
    const float viewWidth = 2.0f * (camera->orthographicSize * camera->aspect() + std::abs(eye.x - centre.x));
    const float scale = std::max({authoredScale_, viewWidth / width, viewHeight / height});
    object().setLocalScale({scale, scale, 1.0f});
}
