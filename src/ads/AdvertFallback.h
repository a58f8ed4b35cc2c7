#pragma once
// Stands in for the advert manager while none is registered: a request for an
// interstitial runs its transition at the next frame, exactly as the manager
// does when no advert is ready, and a rewarded request grants nothing.
#include "state/TYPE_INTER.h"
#include "state/TYPE_REWARD.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "state/IAdvertRequests.h"

class PopupNoInternet;
class PopupNotLoadVideo;

class AdvertFallback : public platform::Component, public IAdvertRequests {
public:
    // Purpose of the pending interstitial; a later request replaces it.
    TYPE_INTER typeInterCur = TYPE_INTER::None;
    // Opened when a rewarded advert is asked for: there is none to show, and
    // the player is told why as the advert manager would.
    platform::Ref<PopupNoInternet> popupNoInternet;
    platform::Ref<PopupNotLoadVideo> popupNotAvaiableVideo;

    // Takes the game state's advert slot while no manager holds it.
    void start() override;

    void ShowInterstitialAd(TYPE_INTER typeInter) override;
    void ShowRewardedAd(TYPE_REWARD typeReward) override;

private:
    platform::Sequence DelayInter();
};
