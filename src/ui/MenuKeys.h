#pragma once
// Keyboard navigation of the menus: the arrow keys move a focus ring through
// the buttons of the top-most open panel in reading order, Enter presses the
// focused button, Escape presses the panel's way back.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/PanelBase.h"

class MenuKeys : public platform::Component {
public:
    // A panel and the button that leaves it (none for the home panel).
    struct Page {
        platform::Ref<PanelBase> panel;
        platform::Ref<platform::Button> back;
    };
    // The panels, the one drawn on top first.
    std::vector<Page> pages;
    // Drawn round the focused button; a child of the canvas root.
    platform::Ref<platform::RectTransform> focusRing;

    void start() override;
    // Keeps the ring on the focused button, and the focus on the top panel.
    void update() override;
    void onDestroy() override;

    // Moves the focus `step` buttons on in reading order, going round.
    void Move(int step);
    // Presses the top panel's way back.
    void Back();

private:
    const Page* topPage() const;
    std::vector<platform::Button*> buttonsOf(const PanelBase& panel) const;

    std::vector<int> bindings_;
};
