/*
 * Sets picture and button afresh on each update from the panel's present state; without a panel,
 * both stay enabled.
 */
#include "ui/HiddenUnderPanel.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/PanelBase.h"

void HiddenUnderPanel::update() {
    const auto* covering = panel.get();
    const bool shown = covering == nullptr || !covering->isOpen();
    if (auto* image = object().getComponent<platform::Image>())
        image->setEnabled(shown);
    if (auto* button = object().getComponent<platform::Button>())
        button->setEnabled(shown);
}
