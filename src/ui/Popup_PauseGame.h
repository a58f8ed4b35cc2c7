#pragma once
// The pause popup: continue the song or leave it. Where each button leads is
// the scene's to wire.
#include <functional>

#include "ui/PanelBase.h"

class Popup_PauseGame : public PanelBase {
  public:
    // What HOME and CONTINUE lead to.
    std::function<void()> onHome;
    std::function<void()> onContinue;

    // Leaves for the menus; the popup stays up until the scene goes.
    void Button_Home();
    // Closes the popup and resumes the song.
    void Button_Continune();
};
