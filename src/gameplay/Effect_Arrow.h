#pragma once
// Short-lived effect objects: the component removes itself after a while;
// whoever created the object removes the object.
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"

class Effect_Arrow : public platform::Component {
  public:
    float timeDestroy = 0.5f;

    void onEnable() override;

  private:
    platform::Sequence RemoveSelf();
};
