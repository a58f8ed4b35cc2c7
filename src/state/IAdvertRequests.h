#pragma once
// What the game state asks of the advert manager, reached through
// ObjectPooling::advertManager. Implemented by the advert manager.
#include "state/TYPE_INTER.h"
#include "state/TYPE_REWARD.h"

class IAdvertRequests {
public:
    virtual ~IAdvertRequests() = default;
    // Shows an interstitial, then runs the transition `typeInter` names (at once when none is ready).
    virtual void ShowInterstitialAd(TYPE_INTER typeInter) = 0;
    // Shows a rewarded advert; the handler `typeReward` names runs if the viewer earns the reward.
    virtual void ShowRewardedAd(TYPE_REWARD typeReward) = 0;
};
