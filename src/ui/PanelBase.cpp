/*
 * Keeps a panel's opacity, touch blocking and place on the panel stack in step as it opens and
 * closes.
 */
#include "ui/PanelBase.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/PanelStack.h"

void PanelBase::awake() {
    cgThis = platform::Ref<platform::CanvasGroup>(object().getComponent<platform::CanvasGroup>());
}

void PanelBase::OpenUI() {
    // Runs before the group turns visible, so a panel can fill its labels before it is seen.
    FirstOpenPanel();
    if (auto* group = cgThis.get()) {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    }
    // onEscape is looked up at the key press, so it may be wired or changed after opening.
    platform::PanelStack::of(engine()).push(object(), [self = platform::Ref<PanelBase>(this)] {
        if (auto* panel = self.get(); panel != nullptr && panel->onEscape)
            panel->onEscape();
    });
}

void PanelBase::CloseUI() {
    if (auto* group = cgThis.get()) {
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
    }
    platform::PanelStack::of(engine()).pop(object());
}

bool PanelBase::isOpen() const {
    return platform::PanelStack::of(engine()).isOpen(object());
}

void PanelBase::OpenPanel(IDPOPUP /*typePopup*/) {
    FirstOpenPanel();
}
