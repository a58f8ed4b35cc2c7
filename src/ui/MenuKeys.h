#pragma once
// Keyboard navigation of the menus: the arrow keys move a focus ring through
// the buttons of the panel on top of the panel stack in reading order, Enter
// presses the focused button, Escape goes to that panel alone.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

class MenuKeys : public platform::Component {
public:
    // Drawn round the focused button; a child of the canvas root.
    platform::Ref<platform::RectTransform> focusRing;

    void start() override;
    // Keeps the ring on the focused button, and the focus on the top panel.
    void update() override;
    void onDestroy() override;

    // Moves the focus `step` buttons on in reading order, going round.
    void Move(int step);
    // Gives Escape to the top panel.
    void Back();

private:
    std::vector<platform::Button*> buttonsOf(const platform::SceneObject& panel) const;

    std::vector<int> bindings_;
};
