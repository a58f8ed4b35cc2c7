#pragma once
// Stand-ins for the parts the game state calls through its registry; each
// records what it was asked to do.
#include "platform/scene/Component.h"
#include "state/IAdvertRequests.h"
#include "state/IFreePlayList.h"
#include "state/IFreePlayPanel.h"
#include "state/IHomeMenu.h"
#include "state/ISoundManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A home menu whose free-play panel and song list are itself.
class FakeHomeMenu : public platform::Component,
                     public IHomeMenu,
                     public IFreePlayPanel,
                     public IFreePlayList {
  public:
    IFreePlayPanel* freePlayPanel() override { return this; }
    IFreePlayList* freePlayList() override { return this; }
    void SetTextCoin() override { calls.push_back("SetTextCoin"); }
    void Button_Start_Success() override { calls.push_back("Button_Start_Success"); }
    void NotifyDataChanged() override { calls.push_back("NotifyDataChanged"); }

    std::vector<std::string> calls;
};

// Records every request and keeps the last continuations for the test to run.
class FakeAdverts : public platform::Component, public IAdvertRequests {
  public:
    void showInterstitial(TYPE_INTER purpose, std::function<void()> then) override {
        interstitials.push_back(purpose);
        afterInterstitial = std::move(then);
    }
    void showRewarded(TYPE_REWARD purpose, std::function<void()> onReward, std::function<void()>) override {
        rewarded.push_back(purpose);
        reward = std::move(onReward);
    }

    std::vector<TYPE_INTER> interstitials;
    std::vector<TYPE_REWARD> rewarded;
    std::function<void()> afterInterstitial;
    std::function<void()> reward;
};

class FakeSounds : public platform::Component, public ISoundManager {
  public:
    void PlaySoundFX(std::string_view clipName, bool loop) override {
        played.push_back(std::string(clipName) + (loop ? " (loop)" : ""));
    }
    void PlaySoundFX(const std::shared_ptr<const platform::AudioClip>&, bool loop) override {
        played.push_back(std::string("own clip") + (loop ? " (loop)" : ""));
    }
    void OnSoundBg() override {}
    void OffSoundBg() override {}

    std::vector<std::string> played;
};
