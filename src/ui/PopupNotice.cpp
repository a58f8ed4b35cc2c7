/*
 * Fills in and opens a notice that closes by button or by timer, both ending in Close, which hands
 * control back through the stored callback.
 */
#include "ui/PopupNotice.h"

#include <utility>

void PopupNotice::Show(const std::string& songName, const std::string& problem,
                       std::function<void()> onClosed) {
    ShowMessage(songName.empty() ? "This song cannot be played" : songName + " cannot be played", problem,
                std::move(onClosed));
}

void PopupNotice::ShowMessage(const std::string& title, const std::string& message,
                              std::function<void()> onClosed) {
    if (auto* label = txtTitle.get())
        label->text = title;
    if (auto* label = txtMessage.get())
        label->text = message;
    onClosed_ = std::move(onClosed);
    OpenUI();
    // A timer left from an earlier notice would close this one too soon.
    stopSequence(autoClose_);
    autoClose_ = startSequence(AutoClose());
}

void PopupNotice::Button_Ok() {
    stopSequence(autoClose_);
    Close();
}

platform::Sequence PopupNotice::AutoClose() {
    co_await platform::waitRealSeconds(autoCloseSeconds);
    Close();
}

void PopupNotice::Close() {
    if (!isOpen())
        return;
    CloseUI();
    // The member is emptied before the call, so a callback that opens another notice does not lose
    // the new one's callback.
    if (auto done = std::exchange(onClosed_, nullptr))
        done();
}
