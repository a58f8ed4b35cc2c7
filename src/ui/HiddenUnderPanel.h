#pragma once
// Hides a HUD button while a panel covers the screen: the dialogue takes every
// tap, so a button drawn over it would only seem to work (a tap there is the
// dialogue's). Its picture and button are off while the panel is open.
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class PanelBase;

class HiddenUnderPanel : public platform::Component {
  public:
    // The panel that hides the button while it is open.
    platform::Ref<PanelBase> panel;

    void update() override;
};
