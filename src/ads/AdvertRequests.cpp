/*
 * Passes each request straight to the manager that ObjectPooling::adverts() returns, looked up per
 * call and not kept.
 */
#include "ads/AdvertRequests.h"

#include "state/IAdvertRequests.h"
#include "state/ObjectPooling.h"

void AdvertRequests::ShowInterstitialAd(TYPE_INTER typeInter) {
    if (auto* manager = ObjectPooling::adverts()) manager->ShowInterstitialAd(typeInter);
}

void AdvertRequests::ShowRewardedAd(TYPE_REWARD typeReward) {
    if (auto* manager = ObjectPooling::adverts()) manager->ShowRewardedAd(typeReward);
}
