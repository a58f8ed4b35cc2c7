#pragma once
// Where the game asks for adverts: the advert manager in the game state's
// registry. With none registered (a scene built on its own, in a test), an
// interstitial's continuation runs at once and a rewarded request is skipped.
#include <functional>

#include "state/TYPE_INTER.h"
#include "state/TYPE_REWARD.h"

class AdvertRequests {
  public:
    // An interstitial for `purpose`, then `then`.
    static void showInterstitial(TYPE_INTER purpose, std::function<void()> then = {});
    // A rewarded advert for `purpose`; `onReward` only if the reward is earned.
    static void showRewarded(TYPE_REWARD purpose, std::function<void()> onReward,
                             std::function<void()> onSkipped = {});
    // The next interstitial may be a rewarded one, granting `onReward` if watched.
    static void offerRewardedInterstitial(TYPE_REWARD purpose, std::function<void()> onReward);
    static void showMediumRectangle(bool visible);
};
