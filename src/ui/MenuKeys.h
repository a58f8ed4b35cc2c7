#pragma once
// Keyboard navigation of the menus: the arrow keys move a focus ring to the
// nearest button of the panel on top of the panel stack in that direction
// (going round to the far side at an edge), Enter presses the focused
// button, Escape goes to that panel alone.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

class MenuKeys : public platform::Component {
  public:
    // Drawn round the focused button; a child of the canvas root.
    platform::Ref<platform::RectTransform> focusRing;
    // Whether Escape is bound here; a scene that routes Escape itself says no.
    bool takesEscape = true;

    void start() override;
    // Keeps the ring on the focused button, and the focus on the top panel.
    void update() override;
    void onDestroy() override;

    // Moves the focus `step` buttons on in reading order, going round.
    void Move(int step);
    // Moves the focus to the nearest button toward `direction` (canvas axes,
    // y up); with none that way, the far side's nearest in line.
    void MoveToward(platform::Vec2 direction);
    // Gives Escape to the top panel.
    void Back();

  private:
    std::vector<platform::Button*> buttonsOf(const platform::SceneObject& panel) const;
    void focus(platform::Button& button);

    std::vector<int> bindings_;
};
