#pragma once
// A pressable UI element: press when a touch goes down on it, release when
// that touch ends (wherever it is), click when it ends over the button.
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Component {
  public:
    UiEvent<> onClick;
    UiEvent<> onPress;
    UiEvent<> onRelease;
    // A button that is not interactable ignores touches and keys.
    bool interactable = true;

    // True between press and release.
    bool isPressed() const { return pressed_; }
    // Runs the press / release / click sequence of a touch (input and keyboard bindings use these).
    void press();
    void release(bool over = true);

  private:
    bool pressed_ = false;
};

} // namespace platform
