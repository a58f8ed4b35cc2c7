#pragma once
// The pause popup: continue the song, start it again, open the options, or
// leave the song; its panel says which song stands paused, and how it goes.
// Where each button leads, and what the panel says, is the scene's to wire.
#include <functional>

#include "platform/core/Ref.h"
#include "ui/PanelBase.h"

namespace platform {
class Text;
}

class Popup_PauseGame : public PanelBase {
  public:
    // What HOME, CONTINUE and RESTART lead to.
    std::function<void()> onHome;
    std::function<void()> onContinue;
    std::function<void()> onRestart;
    // What OPTIONS opens (the options panel, above this popup).
    std::function<void()> onOptions;
    // The song and its difficulty; the score and misses so far.
    platform::Ref<platform::Text> txtSong;
    platform::Ref<platform::Text> txtStanding;

    // Leaves for the menus; the popup stays up until the scene goes.
    void Button_Home();
    // Closes the popup and resumes the song.
    void Button_Continune();
    // Starts the song again from its beginning, as a retry (the opening dialogue is not shown again).
    void Button_Restart();
    // Opens the options; the song stays paused.
    void Button_Options();
};
