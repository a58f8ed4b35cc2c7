#pragma once
// Where the game asks for adverts: the advert manager in the game state's
// registry. With none registered (a scene built on its own, in a test), a
// request is dropped.
#include "state/TYPE_INTER.h"
#include "state/TYPE_REWARD.h"

class AdvertRequests {
public:
    // Shows an interstitial, then runs the transition `typeInter` names.
    static void ShowInterstitialAd(TYPE_INTER typeInter);
    // Shows a rewarded advert; its handler runs only if the reward is earned.
    static void ShowRewardedAd(TYPE_REWARD typeReward);
};
