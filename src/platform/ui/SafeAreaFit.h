#pragma once
// Stretches its rectangle over the canvas less the screen's safe area
// (SafeArea), so what is placed inside stays clear of a notch; refitted every
// frame, as a phone turns and a window resizes.
#include "platform/scene/Component.h"

namespace platform {

class SafeAreaFit : public Component {
  public:
    void start() override;
    void update() override;

  private:
    void fit();
};

} // namespace platform
