#include "ui/MRecWhileOpen.h"

#include "platform/scene/SceneObject.h"
#include "state/AdvertRequests.h"
#include "ui/PanelBase.h"

void MRecWhileOpen::update() {
    const auto* panel = object().getComponent<PanelBase>();
    show(panel != nullptr && panel->isOpen());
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
