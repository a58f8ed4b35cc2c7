#pragma once
// The advert manager's handlers for each format's service events. A handler
// holds the manager weakly: an event that arrives after it has gone does nothing.
#include <utility>

#include "ads/AdvertManager.h"
#include "platform/ads/AdvertService.h"

// Wraps `handler(manager, args...)` as a service callback.
template <class Handler> auto advertHandler(AdvertManager& manager, Handler handler) {
    return [self = platform::Ref<AdvertManager>(&manager), handler](const auto&... args) {
        if (auto* target = self.get())
            handler(*target, args...);
    };
}

platform::FullScreenAdEvents interstitialEvents(AdvertManager& manager);
platform::FullScreenAdEvents rewardedEvents(AdvertManager& manager);
platform::FullScreenAdEvents rewardedInterstitialEvents(AdvertManager& manager);
platform::AdViewEvents bannerEvents(AdvertManager& manager);
platform::AdViewEvents mRecEvents(AdvertManager& manager);
