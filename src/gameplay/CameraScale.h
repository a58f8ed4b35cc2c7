#pragma once
// Fits the stage camera to the screen from the canvas on its own object, then
// has the song controller measure the lanes again.
#include "platform/scene/Component.h"

class CameraScale : public platform::Component {
  public:
    void start() override;
    void UpdateResolution();
};
