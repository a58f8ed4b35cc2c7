#pragma once
// A short notice that a song cannot be played (unreadable chart, missing
// asset): names the song and the problem, then lets the player go on, by the
// OK button or by itself after a few seconds.
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Text.h"
#include "ui/PanelBase.h"

class PopupNotice : public PanelBase {
  public:
    platform::Ref<platform::Text> txtTitle;
    platform::Ref<platform::Text> txtMessage;
    // Real seconds after which the notice goes on by itself (no player at hand
    // in a headless run, and a player who looked away is not stuck either).
    float autoCloseSeconds = 4.0f;

    // Opens the notice; `onClosed` runs once, when the notice is closed.
    void Show(const std::string& songName, const std::string& problem, std::function<void()> onClosed);
    // Opens the notice with its own title.
    void ShowMessage(const std::string& title, const std::string& message, std::function<void()> onClosed);
    // Closes the notice and goes on.
    void Button_Ok();

  private:
    platform::Sequence AutoClose();
    void Close();

    std::function<void()> onClosed_;
    platform::SequenceHandle autoClose_;
};
