#include "ui/MRecWhileOpen.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/PanelStack.h"
#include "state/AdvertRequests.h"
#include "ui/PanelBase.h"

void MRecWhileOpen::update() {
    // A panel opened over this one (the options from the pause) covers the
    // advert too: it would lie over that panel's rows and take their taps.
    const auto* panel = object().getComponent<PanelBase>();
    show(panel != nullptr && panel->isOpen() && platform::PanelStack::of(engine()).top().get() == &object());
}

void MRecWhileOpen::onDisable() {
    show(false);
}

void MRecWhileOpen::onDestroy() {
    show(false);
}

void MRecWhileOpen::show(bool visible) {
    if (visible == shown_)
        return;
    shown_ = visible;
    AdvertRequests::showMediumRectangle(visible);
}
