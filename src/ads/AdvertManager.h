#pragma once
// The one component through which the game shows adverts. It starts the
// mediation service, keeps one interstitial and one rewarded advert loaded
// (retrying failed loads with back-off) and shows the banner for the whole
// run. Where the game goes after an advert is the requester's: an
// interstitial's continuation runs one frame after it closes (or when none is
// ready), a rewarded advert's runs when its reward is earned.
#include <cstdint>
#include <functional>
#include <string>

#include "ads/AdvertAccount.h"
#include "platform/ads/AdvertService.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "state/IAdvertRequests.h"
#include "state/TYPE_INTER.h"
#include "state/TYPE_REWARD.h"

class AdvertManager : public platform::Component, public IAdvertRequests {
  public:
    // Purpose of the pending interstitial; None at rest.
    TYPE_INTER typeInterCur = TYPE_INTER::None;
    // Purpose of the pending rewarded advert; None at rest.
    TYPE_REWARD typeRewarCur = TYPE_REWARD::None;
    // Visibility as last set by the toggles (the banner shown at start-up does not set it).
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    // Consecutive failed loads of each format.
    std::int32_t interstitialRetryAttempt = 0;
    std::int32_t rewardedRetryAttempt = 0;
    std::int32_t rewardedInterstitialRetryAttempt = 0;
    // Opaque and blocking while a rewarded advert is awaited.
    platform::Ref<platform::CanvasGroup> cgLoadingAds;
    // A second overlay; nothing here touches it.
    platform::Ref<platform::CanvasGroup> cgLoading;
    // Tell the player that a rewarded advert needs a network / that none is
    // available; the scene opens its notices here.
    std::function<void()> popupNoInternet;
    std::function<void()> popupNotAvaiableVideo;

    // The account settings, read when the manager is created.
    AdvertAccount account;
    // Seconds the rewarded wait lasts, counted in fixed steps per frame.
    static constexpr float WAIT_BIDDING_SECONDS = 3.0f;
    // Delay of the n-th consecutive failed load's retry: 2^min(6, n) seconds.
    static float RetryDelaySeconds(std::int32_t attempt);

    // Starts the service and takes the game state's advert slot.
    void awake() override;

    void showInterstitial(TYPE_INTER purpose, std::function<void()> then) override;
    void showRewarded(TYPE_REWARD purpose, std::function<void()> onReward,
                      std::function<void()> onSkipped) override;
    void offerRewardedInterstitial(TYPE_REWARD purpose, std::function<void()> onReward) override;
    void showMediumRectangle(bool visible) override;
    // What the rewarded interstitial on screen pays for, None when none shows.
    TYPE_REWARD RewardedInterstitialPurpose() const { return typeRewardInterCur_; }
    // Ask the service for one advert of that format (also called by name by the retry).
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();
    // False only when the platform reports the network as not reachable.
    bool HasInternet();
    void UILoadingAds();
    void UILoadingAdsComplete();
    void UINotAvailableLoadedAds();

    // The rewarded interstitial (served in place of an interstitial after a
    // failed song) and the medium rectangle (on the pause popup).
    void InitializeRewardedInterstitialAds();
    void ShowRewardedInterstitialAd();
    void InitializeMRecAds();
    void ToggleBannerVisibility();
    void ToggleMRecVisibility();

    // Service events.
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const platform::AdErrorInfo& errorInfo);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const platform::AdErrorInfo& errorInfo,
                                          const platform::AdInfo& adInfo);
    void OnInterstitialDismissedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, const platform::AdErrorInfo& errorInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const platform::AdErrorInfo& errorInfo,
                                          const platform::AdInfo& adInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const platform::AdReward& reward,
                                         const platform::AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);

    void OnRewardedInterstitialAdLoadedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnRewardedInterstitialAdFailedEvent(const std::string& adUnitId,
                                             const platform::AdErrorInfo& errorInfo);
    void OnRewardedInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                                      const platform::AdErrorInfo& errorInfo,
                                                      const platform::AdInfo& adInfo);
    void OnRewardedInterstitialAdDisplayedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnRewardedInterstitialAdClickedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnRewardedInterstitialAdDismissedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnRewardedInterstitialAdReceivedRewardEvent(const std::string& adUnitId,
                                                     const platform::AdReward& reward,
                                                     const platform::AdInfo& adInfo);
    void OnRewardedInterstitialAdRevenuePaidEvent(const std::string& adUnitId,
                                                  const platform::AdInfo& adInfo);

    void OnBannerAdLoadedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnBannerAdFailedEvent(const std::string& adUnitId, const platform::AdErrorInfo& errorInfo);
    void OnBannerAdClickedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);

    void OnMRecAdLoadedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnMRecAdFailedEvent(const std::string& adUnitId, const platform::AdErrorInfo& errorInfo);
    void OnMRecAdClickedEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
    void OnMRecAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);

  private:
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    // Listens to a full-screen format's events and loads its first advert.
    void InitializeFormat(platform::AdFormat format, platform::FullScreenAdEvents events,
                          const std::string& unit);
    void Load(platform::AdFormat format, const std::string& unit);
    void ToggleView(platform::AdViewFormat format, const std::string& unit, bool& showing);
    // Runs the pending interstitial continuation one frame later.
    platform::Sequence DelayInter();
    // The rewarded request could not be shown: tells the player, then its skip continuation.
    void SkipReward(const std::function<void()>& tellPlayer);
    // Waits a bounded time for a rewarded advert behind the loading overlay.
    platform::Sequence WaitBiddingReward();
    // Schedules the format's load after the back-off of its failure count.
    void RetryLoad(std::int32_t& attempt, const char* loadOperation, const char* failureLine,
                   const platform::AdErrorInfo& errorInfo);
    platform::AdvertService* service() const;

    bool waitingReward_ = false;
    // Continuations of the pending requests, kept beside their purposes.
    std::function<void()> thenInter_;
    std::function<void()> onReward_;
    std::function<void()> onSkipped_;
    // The offer for the next interstitial request, and the reward of the
    // rewarded interstitial on screen.
    TYPE_REWARD offeredInterReward_ = TYPE_REWARD::None;
    std::function<void()> offeredInterOnReward_;
    std::function<void()> onRewardInter_;
    // Whether the rewarded interstitial on screen carries a transition.
    bool rewardInterTransition_ = false;
    // The purpose of the rewarded interstitial on screen.
    TYPE_REWARD typeRewardInterCur_ = TYPE_REWARD::None;
    // Runs the transition of a rewarded interstitial that has gone.
    void EndRewardedInterstitial();
};
