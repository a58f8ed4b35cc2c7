#pragma once
// The popup of a won song: shows the score and the coins won, offers five
// times the coins for a rewarded advert, and leads home, on or back. Where
// each button leads is the scene's to wire.
#include <functional>
#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/HitTimingView.h"
#include "ui/PanelBase.h"

class Popup_WinGame : public PanelBase {
  public:
    platform::Ref<platform::Text> txtUserCoin;
    platform::Ref<platform::Text> txtScore;
    // The song's accuracy, mean hit error and hit-error histogram.
    platform::Ref<HitTimingView> timing;
    platform::Ref<platform::Text> txtCoinClaim;
    // Plays the popup's own jingle.
    platform::Ref<platform::AudioSource> audioSource;
    // The run's score the popup shows; set before it opens.
    float score = 0.0f;
    // What HOME (after crediting the coins), NEXT and REPLAY lead to.
    std::function<void()> onHome;
    std::function<void()> onNext;
    std::function<void()> onReplay;

    // Coins by difficulty, tripled in story mode; credited when the player leaves.
    void FirstOpenPanel() override;
    // Asks for the rewarded advert that multiplies the coins by five.
    void Button_Claim_x5();
    // Reward handler: five times the coins, then home with them.
    void CallBack_Claim_x5();
    // Credits the coins to "COIN" and leaves for the menus.
    void Button_Home();
    // On to the next song / the same song again; neither credits coins.
    void Button_Next();
    void Button_Replay();

    // The coins this popup will credit; starts at 0 for every song.
    int coinToClaim() const { return coin; }

  private:
    int coin = 0;
};
