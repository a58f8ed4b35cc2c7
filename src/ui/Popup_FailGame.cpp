#include "ui/Popup_FailGame.h"

#include <string>

#include "ads/AdvertRequests.h"
#include "gameplay/GameManger.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/audio/AudioTweens.h"
#include "platform/ui/RectTransform.h"
#include "sound/SoundManager.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/PanelBaseNumber.h"
#include "platform/prefs/PreferenceStore.h"

void Popup_FailGame::FirstOpenPanel() {
    if (auto* label = txtUserCoin.get()) label->text = std::to_string(engine().prefs().getInt(ObjectTag::COIN, 0));
    if (auto* label = txtScore.get(); label && GameManger::THIS) {
        label->text = "Score:" + generalNumber(GameManger::THIS->m_Score);
    }
    startSequence(DelaySoundDropMic());
}

platform::Sequence Popup_FailGame::DelaySoundDropMic() {
    if (auto* sound = ObjectPooling::soundManager.as<SoundManager>().get()) sound->PlaySoundFX(acGameOver, false);
    co_await platform::waitRealSeconds(3.0f);
    if (auto* source = audioSource.get()) {
        platform::fadeVolume(*source, 1.0f, 0.5f).setUnscaled(true);
        source->play();
    }
}

namespace {

void placeButton(const platform::Ref<platform::Button>& button, platform::Vec2 position) {
    auto* target = button.get();
    if (target == nullptr) return;
    if (auto* rect = target->object().getComponent<platform::RectTransform>()) rect->anchoredPosition = position;
}

} // namespace

void Popup_FailGame::SetPosButton(bool isLastSong) {
    if (!isLastSong) return;
    if (auto* skip = btn_Skip.get()) skip->object().setActive(false);
    placeButton(btn_Restart, POS_RESTART_LAST_SONG);
    placeButton(btn_Home, POS_HOME_LAST_SONG);
}

void Popup_FailGame::Button_Home() {
    if (auto* game = GameManger::THIS.get()) game->Button_Home();
}

void Popup_FailGame::Button_Restart() {
    ObjectPooling::THIS->isRestart = true;
    if (auto* game = GameManger::THIS.get()) game->Button_Restart();
}

void Popup_FailGame::Button_Skip() {
    AdvertRequests::ShowRewardedAd(TYPE_REWARD::SkipSong);
}

void Popup_FailGame::CallBackSkipSong() {
    auto* game = GameManger::THIS.get();
    if (game == nullptr) return;
    game->state_Game = State_Game::Playing;
    game->Open_Win_NoAds();
}
