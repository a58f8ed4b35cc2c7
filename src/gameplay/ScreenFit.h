#pragma once
// Fitting the stage to screens narrower than the canvas's reference aspect:
// the camera zooms out so the whole reference width stays visible, and the
// canvas then scales by width. The stage keeps the height it was framed with
// as a band across the middle of the screen; what lies above and below it is
// letterbox (the HUD draws there).
#include "platform/scene/Component.h"

namespace platform {
class Camera;
class CanvasScaler;
} // namespace platform

// The stage's framing as the scene set it, remembered on the camera's object by
// the first fit, so fitting again (the scene and the controller both fit, a
// window may be resized) starts from it rather than from a view already zoomed out.
class StageFrame : public platform::Component {
  public:
    // Half the height of the world the stage was framed to show.
    float halfHeight = 0.0f;
};

// Applies the fit to the size the camera has now; wide screens keep the framing.
void fitCameraToCanvas(platform::Camera& camera, platform::CanvasScaler& scaler);

// Half the height of the stage's band on screen, in world units: the camera's
// framing before any fit, or its whole view if it was never fitted.
float stageHalfHeight(const platform::Camera& camera);
