#include "ads/AdvertRequests.h"

#include "ads/AdvertFallback.h"
#include "platform/scene/SceneObject.h"
#include "state/ObjectPooling.h"

namespace {

AdvertFallback* fallback() {
    auto* pool = ObjectPooling::THIS.get();
    return pool != nullptr ? pool->object().getComponent<AdvertFallback>() : nullptr;
}

} // namespace

void AdvertRequests::ShowInterstitialAd(TYPE_INTER typeInter) {
    if (auto* manager = ObjectPooling::adverts()) {
        manager->ShowInterstitialAd(typeInter);
    } else if (auto* stand_in = fallback()) {
        stand_in->ShowInterstitialAd(typeInter);
    }
}

void AdvertRequests::ShowRewardedAd(TYPE_REWARD typeReward) {
    if (auto* manager = ObjectPooling::adverts()) {
        manager->ShowRewardedAd(typeReward);
    } else if (auto* stand_in = fallback()) {
        stand_in->ShowRewardedAd(typeReward);
    }
}
