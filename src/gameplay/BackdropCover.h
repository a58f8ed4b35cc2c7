#pragma once
// A stage's back picture grows, never shrinks, until it covers everything the
// camera sees: on a screen narrower or wider than the stage was drawn for the
// backdrop is cropped instead of leaving bars beside or above it. On a screen
// narrower than the stage it covers the stage's band across the width.
#include "platform/scene/Component.h"

class BackdropCover : public platform::Component {
  public:
    void start() override;
    void update() override;

  private:
    void Cover();

    // The scale the stage's author gave the picture.
    float authoredScale_ = 1.0f;
};
