/*
 * Fills the shared advert slot if it is empty and answers requests without an advert: an
 * interstitial's purpose is stored for a sequence that performs it a frame later, and a rewarded
 * request opens a notice chosen by network reachability.
 */
#include "ads/AdvertFallback.h"

#include <utility>

#include "ads/InterstitialAction.h"
#include "platform/core/Network.h"
#include "platform/engine/Engine.h"
#include "state/ObjectPooling.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupNotLoadVideo.h"

void AdvertFallback::start() {
    if (!ObjectPooling::advertManager) ObjectPooling::advertManager = this;
}

void AdvertFallback::ShowInterstitialAd(TYPE_INTER typeInter) {
    typeInterCur = typeInter;
    // Two requests in one frame start two sequences: the first to resume takes the later purpose,
    // the second finds None.
    startSequence(DelayInter());
}

void AdvertFallback::ShowRewardedAd(TYPE_REWARD /*typeReward*/) {
    if (engine().network().reachability() == platform::Reachability::NotReachable) {
        if (auto* popup = popupNoInternet.get()) popup->OpenUI();
    } else if (auto* popup = popupNotAvaiableVideo.get()) {
        popup->OpenUI();
    }
}

platform::Sequence AdvertFallback::DelayInter() {
    co_await platform::nextFrame();
    // Taken before running: the action may itself ask for the next advert.
    performInterstitialAction(std::exchange(typeInterCur, TYPE_INTER::None));
}
