#pragma once
// Fits the stage camera to the screen from the canvas on its own object, then
// has the song controller measure the lanes again; again whenever the window
// changes size, mid-song too.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class CameraScale : public platform::Component {
  public:
    void start() override;
    void update() override;
    void UpdateResolution();

  private:
    platform::Vec2 fittedTo_{};
};
