// What the advert manager does with each event of the service: log it, and
// for the full-screen formats run the pending continuation, grant the
// reward, reload, or retry a failed load after its back-off.
#include <functional>
#include <string>
#include <utility>

#include "ads/AdvertManager.h"
#include "ads/AdvertManagerHandlers.h"
#include "platform/core/Log.h"

using platform::AdErrorInfo;
using platform::AdInfo;
using platform::AdReward;

namespace {

std::string withCode(const char* line, const AdErrorInfo& errorInfo) {
    return line + std::to_string(static_cast<int>(errorInfo.code));
}

} // namespace

platform::FullScreenAdEvents interstitialEvents(AdvertManager& manager) {
    platform::FullScreenAdEvents events;
    events.onLoaded = advertHandler(manager, std::mem_fn(&AdvertManager::OnInterstitialLoadedEvent));
    events.onLoadFailed = advertHandler(manager, std::mem_fn(&AdvertManager::OnInterstitialFailedEvent));
    events.onDisplayFailed = advertHandler(manager, std::mem_fn(&AdvertManager::InterstitialFailedToDisplayEvent));
    events.onHidden = advertHandler(manager, std::mem_fn(&AdvertManager::OnInterstitialDismissedEvent));
    events.onRevenuePaid = advertHandler(manager, std::mem_fn(&AdvertManager::OnInterstitialRevenuePaidEvent));
    return events;
}

platform::FullScreenAdEvents rewardedEvents(AdvertManager& manager) {
    platform::FullScreenAdEvents events;
    events.onLoaded = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedAdLoadedEvent));
    events.onLoadFailed = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedAdFailedEvent));
    events.onDisplayFailed = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedAdFailedToDisplayEvent));
    events.onDisplayed = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedAdDisplayedEvent));
    events.onClicked = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedAdClickedEvent));
    events.onHidden = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedAdDismissedEvent));
    events.onReceivedReward = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedAdReceivedRewardEvent));
    events.onRevenuePaid = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedAdRevenuePaidEvent));
    return events;
}

platform::FullScreenAdEvents rewardedInterstitialEvents(AdvertManager& manager) {
    platform::FullScreenAdEvents events;
    events.onLoaded = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedInterstitialAdLoadedEvent));
    events.onLoadFailed = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedInterstitialAdFailedEvent));
    events.onDisplayFailed =
        advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedInterstitialAdFailedToDisplayEvent));
    events.onDisplayed = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedInterstitialAdDisplayedEvent));
    events.onClicked = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedInterstitialAdClickedEvent));
    events.onHidden = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedInterstitialAdDismissedEvent));
    events.onReceivedReward =
        advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedInterstitialAdReceivedRewardEvent));
    events.onRevenuePaid = advertHandler(manager, std::mem_fn(&AdvertManager::OnRewardedInterstitialAdRevenuePaidEvent));
    return events;
}

platform::AdViewEvents bannerEvents(AdvertManager& manager) {
    platform::AdViewEvents events;
    events.onLoaded = advertHandler(manager, std::mem_fn(&AdvertManager::OnBannerAdLoadedEvent));
    events.onLoadFailed = advertHandler(manager, std::mem_fn(&AdvertManager::OnBannerAdFailedEvent));
    events.onClicked = advertHandler(manager, std::mem_fn(&AdvertManager::OnBannerAdClickedEvent));
    events.onRevenuePaid = advertHandler(manager, std::mem_fn(&AdvertManager::OnBannerAdRevenuePaidEvent));
    return events;
}

platform::AdViewEvents mRecEvents(AdvertManager& manager) {
    platform::AdViewEvents events;
    events.onLoaded = advertHandler(manager, std::mem_fn(&AdvertManager::OnMRecAdLoadedEvent));
    events.onLoadFailed = advertHandler(manager, std::mem_fn(&AdvertManager::OnMRecAdFailedEvent));
    events.onClicked = advertHandler(manager, std::mem_fn(&AdvertManager::OnMRecAdClickedEvent));
    events.onRevenuePaid = advertHandler(manager, std::mem_fn(&AdvertManager::OnMRecAdRevenuePaidEvent));
    return events;
}

// Interstitial: every way out of an advert leads to the deferred transition.

void AdvertManager::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Interstitial loaded");
    interstitialRetryAttempt = 0;
}

void AdvertManager::OnInterstitialFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    RetryLoad(interstitialRetryAttempt, "LoadInterstitial", "Interstitial failed to load with error code: ", errorInfo);
}

void AdvertManager::InterstitialFailedToDisplayEvent(const std::string&, const AdErrorInfo& errorInfo, const AdInfo&) {
    platform::Log::line(withCode("Interstitial failed to display with error code: ", errorInfo));
    startSequence(DelayInter());
    LoadInterstitial();
}

void AdvertManager::OnInterstitialDismissedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Interstitial dismissed");
    startSequence(DelayInter());
    LoadInterstitial();
}

void AdvertManager::OnInterstitialRevenuePaidEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Interstitial revenue paid");
}

// Rewarded: only the reward event grants anything.

void AdvertManager::OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void AdvertManager::OnRewardedAdFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    RetryLoad(rewardedRetryAttempt, "LoadRewardedAd", "Rewarded ad failed to load with error code: ", errorInfo);
}

void AdvertManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const AdErrorInfo& errorInfo, const AdInfo&) {
    platform::Log::line(withCode("Rewarded ad failed to display with error code: ", errorInfo));
    if (auto skipped = std::exchange(onSkipped_, {})) skipped();
    LoadRewardedAd();
}

void AdvertManager::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded ad displayed");
}

void AdvertManager::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded ad clicked");
}

void AdvertManager::OnRewardedAdDismissedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded ad dismissed");
    LoadRewardedAd();
}

void AdvertManager::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
    platform::Log::line("Rewarded ad received reward");
    // Cleared first: a reward that asks for another rewarded advert keeps that one's purpose.
    typeRewarCur = TYPE_REWARD::None;
    onSkipped_ = {};
    if (auto reward = std::exchange(onReward_, {})) reward();
}

void AdvertManager::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded ad revenue paid");
}

// Rewarded interstitial: offered, not used by the game; its reward grants nothing.

void AdvertManager::OnRewardedInterstitialAdLoadedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded interstitial ad loaded");
    rewardedInterstitialRetryAttempt = 0;
}

void AdvertManager::OnRewardedInterstitialAdFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    RetryLoad(rewardedInterstitialRetryAttempt, "LoadRewardedInterstitialAd",
              "Rewarded interstitial ad failed to load with error code: ", errorInfo);
}

void AdvertManager::OnRewardedInterstitialAdFailedToDisplayEvent(const std::string&, const AdErrorInfo& errorInfo,
                                                                 const AdInfo&) {
    platform::Log::line(withCode("Rewarded interstitial ad failed to display with error code: ", errorInfo));
    LoadRewardedInterstitialAd();
}

void AdvertManager::OnRewardedInterstitialAdDisplayedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded interstitial ad displayed");
}

void AdvertManager::OnRewardedInterstitialAdClickedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded interstitial ad clicked");
}

void AdvertManager::OnRewardedInterstitialAdDismissedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded interstitial ad dismissed");
    LoadRewardedInterstitialAd();
}

void AdvertManager::OnRewardedInterstitialAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
    platform::Log::line("Rewarded interstitial ad received reward");
}

void AdvertManager::OnRewardedInterstitialAdRevenuePaidEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded interstitial ad revenue paid");
}

// Banner and medium rectangle: the service reloads them itself; the manager only logs.

void AdvertManager::OnBannerAdLoadedEvent(const std::string&, const AdInfo&) { platform::Log::line("Banner ad loaded"); }

void AdvertManager::OnBannerAdFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    platform::Log::line(withCode("Banner ad failed to load with error code: ", errorInfo));
}

void AdvertManager::OnBannerAdClickedEvent(const std::string&, const AdInfo&) { platform::Log::line("Banner ad clicked"); }

void AdvertManager::OnBannerAdRevenuePaidEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Banner ad revenue paid");
}

void AdvertManager::OnMRecAdLoadedEvent(const std::string&, const AdInfo&) { platform::Log::line("MRec ad loaded"); }

void AdvertManager::OnMRecAdFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    platform::Log::line(withCode("MRec ad failed to load with error code: ", errorInfo));
}

void AdvertManager::OnMRecAdClickedEvent(const std::string&, const AdInfo&) { platform::Log::line("MRec ad clicked"); }

void AdvertManager::OnMRecAdRevenuePaidEvent(const std::string&, const AdInfo&) {
    platform::Log::line("MRec ad revenue paid");
}
