#pragma once
// What the game asks of the advert manager, reached through
// ObjectPooling::advertManager. A request carries where the game goes next:
// the manager runs it once the advert is over, or at once when none can be
// shown, so the advert layer never decides the game's flow itself.
#include <functional>

#include "state/TYPE_INTER.h"
#include "state/TYPE_REWARD.h"

class IAdvertRequests {
  public:
    virtual ~IAdvertRequests() = default;
    // Shows an interstitial for `purpose`, then runs `then` (also when none is ready).
    virtual void showInterstitial(TYPE_INTER purpose, std::function<void()> then) = 0;
    // Shows a rewarded advert for `purpose`: `onReward` runs when the viewer
    // earns the reward, `onSkipped` when the advert could not be shown.
    virtual void showRewarded(TYPE_REWARD purpose, std::function<void()> onReward,
                              std::function<void()> onSkipped) = 0;
    // Serves the next interstitial request with a rewarded interstitial when
    // one is ready: its transition runs as an interstitial's would, and
    // `onReward` too when the viewer watches it to its end. Without such a
    // format the offer is dropped.
    virtual void offerRewardedInterstitial(TYPE_REWARD /*purpose*/, std::function<void()> /*onReward*/) {}
    // Shows or hides the medium rectangle, where there is one.
    virtual void showMediumRectangle(bool /*visible*/) {}
};
