#pragma once
// An on/off switch flipped by a click.
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class SceneObject;

class Toggle : public Component {
  public:
    // Told the new state whenever it changes.
    UiEvent<bool> onValueChanged;
    bool interactable = true;
    // Shown while on.
    Ref<SceneObject> checkmark;

    bool isOn() const { return isOn_; }
    // Changes the state, telling listeners when it differs.
    void setIsOn(bool on);
    // Changes the state without telling anyone.
    void setIsOnWithoutNotify(bool on);

  private:
    bool isOn_ = false;
};

} // namespace platform
