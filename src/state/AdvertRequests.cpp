/*
 * Static forwarders that look up the advert manager on each call instead of keeping it, so one
 * registered later is picked up. Without a manager, the two requests that carry a continuation
 * still run it; the others do nothing.
 */
#include "state/AdvertRequests.h"

#include <utility>

#include "state/IAdvertRequests.h"
#include "state/ObjectPooling.h"

void AdvertRequests::showInterstitial(TYPE_INTER purpose, std::function<void()> then) {
    if (auto* manager = ObjectPooling::adverts()) {
        manager->showInterstitial(purpose, std::move(then));
        return;
    }
    // The callback is optional, and calling an empty std::function throws.
    if (then)
        then();
}

void AdvertRequests::showRewarded(TYPE_REWARD purpose, std::function<void()> onReward,
                                  std::function<void()> onSkipped) {
    if (auto* manager = ObjectPooling::adverts()) {
        manager->showRewarded(purpose, std::move(onReward), std::move(onSkipped));
        return;
    }
    if (onSkipped)
        onSkipped();
}

void AdvertRequests::offerRewardedInterstitial(TYPE_REWARD purpose, std::function<void()> onReward) {
    if (auto* manager = ObjectPooling::adverts())
        manager->offerRewardedInterstitial(purpose, std::move(onReward));
}

void AdvertRequests::showMediumRectangle(bool visible) {
    if (auto* manager = ObjectPooling::adverts())
        manager->showMediumRectangle(visible);
}
