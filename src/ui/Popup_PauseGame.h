#pragma once
// The pause popup: continue the song or leave it.
#include "ui/PanelBase.h"

class Popup_PauseGame : public PanelBase {
public:
    // Leaves for the menus; the popup stays up until the scene goes.
    void Button_Home();
    // Closes the popup and resumes the song.
    void Button_Continune();
};
