#pragma once
// Fitting the stage to screens narrower than the canvas's reference aspect:
// the camera zooms out so the whole reference width stays visible, and the
// canvas then scales by width.
namespace platform {
class Camera;
class CanvasScaler;
} // namespace platform

// Applies the fit to the size the camera has now; wide screens change nothing.
void fitCameraToCanvas(platform::Camera& camera, platform::CanvasScaler& scaler);
