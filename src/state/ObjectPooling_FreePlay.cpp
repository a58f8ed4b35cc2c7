// Free-play songs: play, unlock for coins, play once after a rewarded advert.
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/AdvertRequests.h"
#include "state/IFreePlayList.h"
#include "state/IFreePlayPanel.h"
#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"

void ObjectPooling::SelectSong(int index) {
    songSelectedToPlay = index;
    ownSongSelected.clear();
    if (ISoundManager* sound = sounds())
        sound->PlaySoundFX("tap_start", false);
    // The free-play panel starts the song, with its difficulty, after the advert.
    AdvertRequests::showInterstitial(TYPE_INTER::LOADGAME, [] {
        if (IFreePlayPanel* panel = freePlayPanel())
            panel->Button_Start_Success();
    });
}

void ObjectPooling::SelectOwnSong(const std::string& key) {
    songSelectedToPlay = -1;
    ownSongSelected = key;
    if (ISoundManager* sound = sounds())
        sound->PlaySoundFX("tap_start", false);
    AdvertRequests::showInterstitial(TYPE_INTER::LOADGAME, [] {
        if (IFreePlayPanel* panel = freePlayPanel())
            panel->Button_Start_Success();
    });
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
    AdvertRequests::showRewarded(TYPE_REWARD::PlayOneTime, [] {
        if (ObjectPooling* pool = THIS.get())
            pool->CallBackPlayOneTime();
    });
}

void ObjectPooling::CallBackPlayOneTime() {
    songSelectedToPlay = songSelectedToUnlock;
    // The song stays locked: "SONG" + n is not written.
    if (IFreePlayPanel* panel = freePlayPanel())
        panel->Button_Start_Success();
}
