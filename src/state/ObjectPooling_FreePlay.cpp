// Free-play songs: play, unlock for coins, play once after a rewarded advert.
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/IAdvertRequests.h"
#include "state/IFreePlayList.h"
#include "state/IFreePlayPanel.h"
#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"

void ObjectPooling::SelectSong(int index) {
    m_Score = 0;
    songSelectedToPlay = index;
    idScene = ID_Scene::Story;
    if (ISoundManager* sound = sounds())
        sound->PlaySoundFX("tap_start", false);
    // The advert manager starts the song through the free-play panel afterwards.
    if (IAdvertRequests* advert = adverts())
        advert->ShowInterstitialAd(TYPE_INTER::LOADGAME);
}

void ObjectPooling::CoinUnLockSong(int index) {
    songSelectedToUnlock = index;
    platform::PreferenceStore& prefs = engine().prefs();
    const int coins = prefs.getInt(ObjectTag::COIN, 0);
    if (coins < CoinUnlockPrice)
        return;
    prefs.setInt(ObjectTag::COIN, coins - CoinUnlockPrice);
    if (IFreePlayPanel* panel = freePlayPanel())
        panel->SetTextCoin();
    CallbackUnLockSong();
}

void ObjectPooling::CallbackUnLockSong() {
    engine().prefs().setBool(ObjectTag::songKey(songSelectedToUnlock), true);
    // Coins spent and the song they bought reach the disk together.
    flushStore();
    if (IFreePlayList* list = freePlayList())
        list->NotifyDataChanged();
}

void ObjectPooling::AdsPlayOneTime(int index) {
    songSelectedToUnlock = index;
    if (IAdvertRequests* advert = adverts())
        advert->ShowRewardedAd(TYPE_REWARD::PlayOneTime);
}

void ObjectPooling::CallBackPlayOneTime() {
    m_Score = 0;
    idScene = ID_Scene::Story;
    songSelectedToPlay = songSelectedToUnlock;
    // The song stays locked: "SONG" + n is not written.
    if (IFreePlayPanel* panel = freePlayPanel())
        panel->Button_Start_Success();
}
