#pragma once
// Base of every menu panel and popup: an overlay group whose visibility and
// touch blocking switch together, with a hook run on every opening. An open
// panel is on the engine's panel stack, which gives Escape and the keyboard
// focus to the panel on top.
#include <functional>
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
    // What Escape does while this panel is on top (wired by the scene); an
    // empty action still keeps Escape from the panels beneath.
    std::function<void()> onEscape;

    // Takes the panel's group from its own object.
    void awake() override;

    // Runs the opening hook, then shows the panel and lets it block touches;
    // it is on top of the panel stack from the end of the frame.
    void OpenUI();
    // Hides the panel at once and lets touches through; it leaves the panel
    // stack at the end of the frame.
    void CloseUI();
    // Open from OpenUI until CloseUI, whatever its group's opacity.
    bool isOpen() const;
    // Runs the opening hook only; the panel stays as it is.
    virtual void OpenPanel(IDPOPUP typePopup);
    // Hook run on every opening; nothing in the base.
    virtual void FirstOpenPanel() {}

  protected:
    platform::Ref<platform::CanvasGroup> cgThis;
};
