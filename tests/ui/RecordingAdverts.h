#pragma once
// An advert manager for menu tests: records every request; interstitials then
// lead on exactly as without an advert (one frame later), rewarded ones grant
// nothing until the test grants the reward itself.
#include <vector>

#include "ads/InterstitialAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Sequence.h"
#include "state/IAdvertRequests.h"
#include "state/ObjectPooling.h"

class RecordingAdverts : public platform::Component, public IAdvertRequests {
public:
    std::vector<TYPE_INTER> interstitials;
    std::vector<TYPE_REWARD> rewarded;

    // Takes the advert slot from the game's advert manager.
    static RecordingAdverts& install(ObjectPooling& pool) {
        auto& adverts = pool.object().addComponent<RecordingAdverts>();
        ObjectPooling::advertManager = platform::Ref<platform::Component>(&adverts);
        return adverts;
    }

    void ShowInterstitialAd(TYPE_INTER typeInter) override {
        interstitials.push_back(typeInter);
        startSequence(leadOn(typeInter));
    }
    void ShowRewardedAd(TYPE_REWARD typeReward) override { rewarded.push_back(typeReward); }

private:
    static platform::Sequence leadOn(TYPE_INTER typeInter) {
        co_await platform::nextFrame();
        performInterstitialAction(typeInter);
    }
};
