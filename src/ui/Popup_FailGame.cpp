/*
 * Fills the lost-song popup as it opens, starts its sound sequence, and passes the buttons on to
 * the callbacks wired by the scene. The labels are written only in FirstOpenPanel, so a score set
 * later is not shown. Skipping the song goes through a rewarded advert, and only its reward
 * handler runs onSkip.
 */
#include "ui/Popup_FailGame.h"

#include <string>

#include "platform/audio/AudioTweens.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "state/AdvertRequests.h"
#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/PanelBaseNumber.h"

void Popup_FailGame::FirstOpenPanel() {
    if (auto* label = txtUserCoin.get())
        label->text = std::to_string(engine().prefs().getInt(ObjectTag::COIN, 0));
    if (auto* label = txtScore.get())
        label->text = "Score:" + generalNumber(score);
    startSequence(DelaySoundDropMic());
}

platform::Sequence Popup_FailGame::DelaySoundDropMic() {
    if (ISoundManager* sound = ObjectPooling::sounds())
        sound->PlaySoundFX(acGameOver, false);
    co_await platform::waitRealSeconds(3.0f);
    if (auto* source = audioSource.get()) {
        // A fade on scaled time would stand still while the game is frozen, so this one is
        // unscaled like the wait before it.
        platform::fadeVolume(*source, 1.0f, 0.5f).setUnscaled(true);
        source->play();
    }
}

namespace {

void placeButton(const platform::Ref<platform::Button>& button, platform::Vec2 position) {
    auto* target = button.get();
    if (target == nullptr)
        return;
    if (auto* rect = target->object().getComponent<platform::RectTransform>())
        rect->anchoredPosition = position;
}

} // namespace

void Popup_FailGame::SetPosButton(bool isLastSong) {
    // Returning here keeps the authored layout. Nothing in this method brings the skip button back
    // once it has been hidden.
    if (!isLastSong)
        return;
    if (auto* skip = btn_Skip.get())
        skip->object().setActive(false);
    placeButton(btn_Restart, POS_RESTART_LAST_SONG);
    placeButton(btn_Home, POS_HOME_LAST_SONG);
}

void Popup_FailGame::Button_Home() {
    if (onHome)
        onHome();
}

void Popup_FailGame::Button_Restart() {
    // Raised before the callback, so whatever onRestart starts already finds the flag set.
    ObjectPooling::THIS->isRestart = true;
    if (onRestart)
        onRestart();
}

void Popup_FailGame::Button_Skip() {
    AdvertRequests::showRewarded(TYPE_REWARD::SkipSong, [self = platform::Ref<Popup_FailGame>(this)] {
        if (auto* popup = self.get())
            popup->CallBackSkipSong();
    });
}

void Popup_FailGame::CallBackSkipSong() {
    if (onSkip)
        onSkip();
}
