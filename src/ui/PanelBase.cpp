#include "ui/PanelBase.h"

#include "platform/scene/SceneObject.h"

void PanelBase::awake() {
    cgThis = platform::Ref<platform::CanvasGroup>(object().getComponent<platform::CanvasGroup>());
}

void PanelBase::OpenUI() {
    FirstOpenPanel();
    if (auto* group = cgThis.get()) {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    }
}

void PanelBase::CloseUI() {
    if (auto* group = cgThis.get()) {
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
    }
}

bool PanelBase::isOpen() const {
    const auto* group = cgThis.get();
    return group != nullptr && group->alpha == 1.0f;
}

void PanelBase::OpenPanel(IDPOPUP /*typePopup*/) {
    FirstOpenPanel();
}
