#pragma once
// The pause popup: continue the song, open the options, or leave the song.
// Where each button leads is the scene's to wire.
#include <functional>

#include "ui/PanelBase.h"

class Popup_PauseGame : public PanelBase {
  public:
    // What HOME and CONTINUE lead to.
    std::function<void()> onHome;
    std::function<void()> onContinue;
    // What OPTIONS opens (the options panel, above this popup).
    std::function<void()> onOptions;

    // Leaves for the menus; the popup stays up until the scene goes.
    void Button_Home();
    // Closes the popup and resumes the song.
    void Button_Continune();
    // Opens the options; the song stays paused.
    void Button_Options();
};
