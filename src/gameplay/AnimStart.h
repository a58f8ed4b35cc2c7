#pragma once
// The countdown animation's sound events: its authored frames call these.
#include "platform/scene/Component.h"

class AnimStart : public platform::Component {
  public:
    // Offers the four events by name to the animation.
    void awake() override;

    void Event_3();
    void Event_2();
    void Event_1();
    void Event_Go();
};
