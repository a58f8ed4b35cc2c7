#pragma once
// Stand-ins for the parts the game state calls through its registry; each
// records what it was asked to do.
#include "platform/scene/Component.h"
#include "state/IAdvertRequests.h"
#include "state/IFreePlayList.h"
#include "state/IFreePlayPanel.h"
#include "state/IHomeMenu.h"
#include "state/ISoundManager.h"

#include <string>
#include <vector>

// A home menu whose free-play panel and song list are itself.
class FakeHomeMenu : public platform::Component, public IHomeMenu, public IFreePlayPanel, public IFreePlayList {
  public:
    IFreePlayPanel* freePlayPanel() override { return this; }
    IFreePlayList* freePlayList() override { return this; }
    IStoryPanel* storyPanel() override { return nullptr; }
    IStoryPanel* unlockStoryPanel() override { return nullptr; }
    void SetTextCoin() override { calls.push_back("SetTextCoin"); }
    void Button_Start_Success() override { calls.push_back("Button_Start_Success"); }
    void NotifyDataChanged() override { calls.push_back("NotifyDataChanged"); }

    std::vector<std::string> calls;
};

class FakeAdverts : public platform::Component, public IAdvertRequests {
  public:
    void ShowInterstitialAd(TYPE_INTER typeInter) override { interstitials.push_back(typeInter); }
    void ShowRewardedAd(TYPE_REWARD typeReward) override { rewarded.push_back(typeReward); }

    std::vector<TYPE_INTER> interstitials;
    std::vector<TYPE_REWARD> rewarded;
};

class FakeSounds : public platform::Component, public ISoundManager {
  public:
    void PlaySoundFX(std::string_view clipName, bool loop) override {
        played.push_back(std::string(clipName) + (loop ? " (loop)" : ""));
    }
    void OnSoundBg() override {}
    void OffSoundBg() override {}

    std::vector<std::string> played;
};
