#pragma once
// Base of every menu panel and popup: an overlay group whose visibility and
// touch blocking switch together, with a hook run on every opening.
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/IDPOPUP.h"
#include "ui/LEVEL_POPUP.h"

class PanelBase : public platform::Component {
public:
    // Authored descriptors; nothing reads them.
    IDPOPUP m_IDPopup = IDPOPUP::None;
    std::string strTitle;
    LEVEL_POPUP levelPopup = LEVEL_POPUP::None;

    // Takes the panel's group from its own object.
    void awake() override;

    // Runs the opening hook, then shows the panel and lets it block touches.
    void OpenUI();
    // Hides the panel at once and lets touches through.
    void CloseUI();
    // Open means fully opaque: a group half-way through a fade is not open.
    bool isOpen() const;
    // Runs the opening hook only; the panel stays as it is.
    virtual void OpenPanel(IDPOPUP typePopup);
    // Hook run on every opening; nothing in the base.
    virtual void FirstOpenPanel() {}

protected:
    platform::Ref<platform::CanvasGroup> cgThis;
};
