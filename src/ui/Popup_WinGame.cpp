/*
 * Works out the coins of a won song when the popup opens, then holds them in `coin` until the
 * player leaves. FirstOpenPanel sets the amount, the rewarded advert may multiply it, and
 * Button_Home hands it to the run. Moving on or replaying only runs the scene's callback.
 */
#include "ui/Popup_WinGame.h"

#include <string>

#include "platform/audio/AudioTweens.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/AdvertRequests.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/Run.h"
#include "ui/PanelBaseNumber.h"

namespace {

// Coins for a won song by difficulty (1 easy, 2 normal, 3 hard); 0 for others.
int coinsForDifficulty(DIFFICULT difficulty) {
    switch (difficulty) {
    case DIFFICULT::easy:
        return 20;
    case DIFFICULT::normal:
        return 30;
    case DIFFICULT::hard:
        return 50;
    default:
        return 0;
    }
}

} // namespace

void Popup_WinGame::FirstOpenPanel() {
    if (auto* source = audioSource.get()) {
        platform::fadeVolume(*source, 1.0f, 0.5f);
        source->play();
    }
    const auto* pool = ObjectPooling::THIS.get();
    if (const int won = coinsForDifficulty(pool->typeDifficult); won != 0) {
        coin = won;
    }
    // A hard song in story mode gives 50 * 3 = 150 coins, and the advert's reward would raise that
    // to 750.
    coin *= playsStory(pool->typeForPlaying) ? 3 : 1;

    if (auto* label = txtCoinClaim.get())
        label->text = "+" + std::to_string(coin);
    if (auto* label = txtScore.get())
        label->text = "Score:" + generalNumber(score);
    // This balance does not include the coins held in `coin`, which Button_Home credits later.
    if (auto* label = txtUserCoin.get())
        label->text = std::to_string(engine().prefs().getInt(ObjectTag::COIN, 0));
}

void Popup_WinGame::Button_Claim_x5() {
    AdvertRequests::showRewarded(TYPE_REWARD::X5Coin, [self = platform::Ref<Popup_WinGame>(this)] {
        if (auto* popup = self.get())
            popup->CallBack_Claim_x5();
    });
}

void Popup_WinGame::CallBack_Claim_x5() {
    // Multiplied before Button_Home runs, because that method credits whatever `coin` holds at
    // that moment.
    coin *= 5;
    if (auto* label = txtCoinClaim.get())
        label->text = "+" + std::to_string(coin);
    Button_Home();
}

void Popup_WinGame::Button_Home() {
    if (auto* pool = ObjectPooling::THIS.get())
        pool->run().creditCoins(coin);
    if (onHome)
        onHome();
}

void Popup_WinGame::Button_Next() {
    if (onNext)
        onNext();
}

void Popup_WinGame::Button_Replay() {
    if (onReplay)
        onReplay();
}
