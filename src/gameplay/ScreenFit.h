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

// The stage's framing as the scene set it, on the camera's object. Fitting
// (the scene and the controller both fit, a window may be resized) only reads
// it, so it starts from the scene's framing rather than from a view already
// zoomed out, and a framing set after the first fit is kept.
class StageFrame : public platform::Component {
  public:
    // Half the height of the world the stage was framed to show.
    float halfHeight = 0.0f;
};

// The canvas's match as the scene authored it, on the canvas's object: wide
// screens keep it, narrow ones scale by width until the screen widens again.
class CanvasFrame : public platform::Component {
  public:
    float matchWidthOrHeight = 1.0f;
};

// Frames the stage to show this half height of the world, now and at every fit.
void frameStage(platform::Camera& camera, float halfHeight);

// Authors the canvas's match, now and at every fit on a wide screen.
void frameCanvas(platform::CanvasScaler& scaler, float matchWidthOrHeight);

// Applies the fit to the size the camera has now; wide screens keep the
// framing. A camera the scene never framed is left as it is, and so is the
// match of a canvas it never framed.
void fitCameraToCanvas(platform::Camera& camera, platform::CanvasScaler& scaler);

// Half the height of the stage's band on screen, in world units: the stage's
// framing, or the camera's whole view if it was never framed.
float stageHalfHeight(const platform::Camera& camera);
