#pragma once
// An advert manager for menu tests: records every request; interstitials then
// lead on exactly as without an advert (one frame later), rewarded ones grant
// nothing until the test grants the reward itself.
#include <functional>
#include <utility>
#include <vector>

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

    void showInterstitial(TYPE_INTER purpose, std::function<void()> then) override {
        interstitials.push_back(purpose);
        then_ = std::move(then);
        startSequence(leadOn());
    }
    void showRewarded(TYPE_REWARD purpose, std::function<void()> onReward, std::function<void()>) override {
        rewarded.push_back(purpose);
        reward_ = std::move(onReward);
    }
    // The viewer earns the reward of the last rewarded request.
    void grantReward() {
        if (auto reward = std::exchange(reward_, {}))
            reward();
    }

  private:
    platform::Sequence leadOn() {
        co_await platform::nextFrame();
        if (auto then = std::exchange(then_, {}))
            then();
    }

    std::function<void()> then_;
    std::function<void()> reward_;
};
