// Start-up, the two kinds of request with their timed sequences, the loading
// overlay and the loads with their back-off.
#include "ads/AdvertManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/AdvertManagerHandlers.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "state/ObjectPooling.h"

using platform::AdFormat;
using platform::AdViewFormat;

namespace {
// The highest power of two the retry delay reaches: 64 seconds.
constexpr std::int32_t MAX_RETRY_EXPONENT = 6;
} // namespace

// The exponent is clamped at both ends: attempt 1 gives 2 seconds, attempt 3 gives 8, attempt 9
// stays at 64, and zero or a negative attempt gives 1.
float AdvertManager::RetryDelaySeconds(std::int32_t attempt) {
    return std::ldexp(1.0f, std::clamp(attempt, 0, MAX_RETRY_EXPONENT));
}

// Looked up afresh on each call and null when no service is registered, so callers test the result
// before using it.
platform::AdvertService* AdvertManager::service() const {
    return engine().findService<platform::AdvertService>();
}

void AdvertManager::awake() {
    account = AdvertAccount::read(engine().dataFolder());
    // RetryLoad schedules loads by name through invoke, so the operation names it is given must
    // match the ones offered here.
    offer("LoadInterstitial", [this] { LoadInterstitial(); });
    offer("LoadRewardedAd", [this] { LoadRewardedAd(); });
    offer("LoadRewardedInterstitialAd", [this] { LoadRewardedInterstitialAd(); });
    if (auto* ads = service()) {
        // The handler is set before initialize() so that it is in place however soon the service
        // reports completion. The first loads and the views start from it, not from awake itself.
        ads->setInitializedHandler(
            advertHandler(*this, [](AdvertManager& manager, const platform::AdServiceConfiguration&) {
                platform::Log::line("Advert service initialised");
                manager.InitializeInterstitialAds();
                manager.InitializeRewardedAds();
                manager.InitializeBannerAds();
                manager.InitializeRewardedInterstitialAds();
                manager.InitializeMRecAds();
            }));
        ads->setSdkKey(account.sdkKey);
        ads->initialize();
    }
    // Assigned unconditionally, so it also displaces an AdvertFallback that took the slot earlier;
    // the fallback itself only takes an empty slot.
    ObjectPooling::advertManager = this;
}

void AdvertManager::InitializeInterstitialAds() {
    InitializeFormat(AdFormat::Interstitial, interstitialEvents(*this), account.InterstitialAdUnitId);
}

void AdvertManager::InitializeRewardedAds() {
    InitializeFormat(AdFormat::Rewarded, rewardedEvents(*this), account.RewardedAdUnitId);
}

void AdvertManager::InitializeRewardedInterstitialAds() {
    InitializeFormat(AdFormat::RewardedInterstitial, rewardedInterstitialEvents(*this),
                     account.RewardedInterstitialAdUnitId);
}

void AdvertManager::InitializeFormat(AdFormat format, platform::FullScreenAdEvents events,
                                     const std::string& unit) {
    if (auto* ads = service()) {
        // Events are connected before the load, so its outcome finds its handlers even if it
        // arrives at once.
        ads->setEvents(format, std::move(events));
        Load(format, unit);
    }
}

void AdvertManager::InitializeBannerAds() {
    if (auto* ads = service()) {
        ads->setEvents(AdViewFormat::Banner, bannerEvents(*this));
        ads->createView(AdViewFormat::Banner, account.BannerAdUnitId, platform::AdViewPosition::BottomCenter);
        ads->setViewBackgroundColor(AdViewFormat::Banner, account.BannerAdUnitId, platform::Color::black());
        ads->showView(AdViewFormat::Banner, account.BannerAdUnitId);
    }
}

void AdvertManager::InitializeMRecAds() {
    if (auto* ads = service()) {
        ads->setEvents(AdViewFormat::MRec, mRecEvents(*this));
        // Created but not shown: the rectangle waits for ToggleMRecVisibility, unlike the banner,
        // which is shown straight after its creation.
        ads->createView(AdViewFormat::MRec, account.MRecAdUnitId, platform::AdViewPosition::BottomCenter);
    }
}

void AdvertManager::LoadInterstitial() {
    Load(AdFormat::Interstitial, account.InterstitialAdUnitId);
}
void AdvertManager::LoadRewardedAd() {
    Load(AdFormat::Rewarded, account.RewardedAdUnitId);
}
void AdvertManager::LoadRewardedInterstitialAd() {
    Load(AdFormat::RewardedInterstitial, account.RewardedInterstitialAdUnitId);
}

void AdvertManager::Load(AdFormat format, const std::string& unit) {
    if (auto* ads = service())
        ads->load(format, unit);
}

// Tries an offered rewarded interstitial first, then a plain interstitial, and otherwise continues
// without an advert. The purpose and continuation are stored before any of these, and a newer
// request overwrites them.
void AdvertManager::showInterstitial(TYPE_INTER purpose, std::function<void()> then) {
    typeInterCur = purpose;
    thenInter_ = std::move(then);
    auto* ads = service();
    // An offer holds for this one request, whether it can be served or not.
    const TYPE_REWARD offered = std::exchange(offeredInterReward_, TYPE_REWARD::None);
    auto offeredReward = std::exchange(offeredInterOnReward_, {});
    if (offered != TYPE_REWARD::None && ads != nullptr &&
        ads->isReady(AdFormat::RewardedInterstitial, account.RewardedInterstitialAdUnitId)) {
        // The reward and the transition flag are set before show() so that they are in place for
        // whatever events the display raises. The flag makes EndRewardedInterstitial go on to the
        // continuation kept in thenInter_.
        typeRewardInterCur_ = offered;
        onRewardInter_ = std::move(offeredReward);
        rewardInterTransition_ = true;
        ads->show(AdFormat::RewardedInterstitial, account.RewardedInterstitialAdUnitId);
        return;
    }
    if (ads != nullptr && ads->isReady(AdFormat::Interstitial, account.InterstitialAdUnitId)) {
        ads->show(AdFormat::Interstitial, account.InterstitialAdUnitId);
        return;
    }
    platform::Log::line("Ad not ready");
    // Requests an advert for a later occasion; this request does not wait for it and continues at
    // the next frame.
    LoadInterstitial();
    startSequence(DelayInter());
}

platform::Sequence AdvertManager::DelayInter() {
    co_await platform::nextFrame();
    // Cleared before the continuation runs: it may itself ask for the next
    // interstitial, whose purpose and continuation must survive.
    typeInterCur = TYPE_INTER::None;
    // The continuation is moved out before it is called, so a request made inside it can store a
    // new one without this call erasing it. An empty continuation is skipped.
    if (auto then = std::exchange(thenInter_, {}))
        then();
}

void AdvertManager::showRewarded(TYPE_REWARD purpose, std::function<void()> onReward,
                                 std::function<void()> onSkipped) {
    typeRewarCur = purpose;
    // Both callbacks are replaced along with the purpose, even during a wait: the sequence already
    // running then serves the newer request, and the earlier callbacks are dropped.
    onReward_ = std::move(onReward);
    onSkipped_ = std::move(onSkipped);
    auto* ads = service();
    if (ads != nullptr && ads->isReady(AdFormat::Rewarded, account.RewardedAdUnitId)) {
        ads->show(AdFormat::Rewarded, account.RewardedAdUnitId);
        return;
    }
    platform::Log::line("Ad not ready");
    // A second request while the first still waits only changes the purpose.
    if (!waitingReward_)
        startSequence(WaitBiddingReward());
}

platform::Sequence AdvertManager::WaitBiddingReward() {
    // Each of the three exits below clears this flag; if one left it set, showRewarded would not
    // start another wait.
    waitingReward_ = true;
    UILoadingAds();
    // Without a network there is no point in waiting, so the player is told at once and the skip
    // continuation runs.
    if (!HasInternet()) {
        UILoadingAdsComplete();
        waitingReward_ = false;
        SkipReward(popupNoInternet);
        co_return;
    }
    const auto ready = [this] {
        auto* ads = service();
        return ads != nullptr && ads->isReady(AdFormat::Rewarded, account.RewardedAdUnitId);
    };
    const auto showNow = [this] {
        if (auto* ads = service())
            ads->show(AdFormat::Rewarded, account.RewardedAdUnitId);
    };
    // Counted in fixed steps, one per rendered frame, whatever the frame time
    // or the time scale (the fail popup waits with the game frozen).
    float remaining = WAIT_BIDDING_SECONDS;
    while (true) {
        // The time allowed is really a number of frames. With a fixed step of 0.02, three seconds
        // take about 150 frames, which is 2.5 seconds of real time at 60 frames per second.
        remaining -= engine().time().fixedDeltaTime;
        co_await platform::nextFrame();
        // Readiness is tested before the time limit, so an advert that arrives on the last frame
        // is still shown.
        if (ready()) {
            UILoadingAdsComplete();
            waitingReward_ = false;
            showNow();
            co_return;
        }
        if (remaining <= 0.0f)
            break;
    }
    const bool last = ready();
    UILoadingAdsComplete();
    // Cleared before the skip path runs, because the skip continuation may ask for another
    // rewarded advert, and that request needs the flag down to start its own wait.
    waitingReward_ = false;
    if (last)
        showNow();
    else
        UINotAvailableLoadedAds();
}

bool AdvertManager::HasInternet() {
    if (engine().network().reachability() != platform::Reachability::NotReachable)
        return true;
    platform::Log::line("Error. Check internet connection!");
    return false;
}

void AdvertManager::UILoadingAds() {
    if (auto* group = cgLoadingAds.get()) {
        // Alpha and raycast blocking change together: an invisible overlay that still blocked
        // would swallow the player's input.
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
    }
}

void AdvertManager::UILoadingAdsComplete() {
    if (auto* group = cgLoadingAds.get()) {
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
    }
}

void AdvertManager::UINotAvailableLoadedAds() {
    SkipReward(popupNotAvaiableVideo);
}

// The notice comes first, then the continuation. That one is moved out of onSkipped_ before the
// call, so it runs at most once and a request made inside it keeps its own callback.
void AdvertManager::SkipReward(const std::function<void()>& tellPlayer) {
    if (tellPlayer)
        tellPlayer();
    if (auto skipped = std::exchange(onSkipped_, {}))
        skipped();
}

void AdvertManager::offerRewardedInterstitial(TYPE_REWARD purpose, std::function<void()> onReward) {
    // Only stored here; the next showInterstitial consumes it whether or not it can be shown. A
    // second offer before then replaces the first.
    offeredInterReward_ = purpose;
    offeredInterOnReward_ = std::move(onReward);
}

void AdvertManager::EndRewardedInterstitial() {
    typeRewardInterCur_ = TYPE_REWARD::None;
    onRewardInter_ = {};
    // The flag is true only when showInterstitial put the advert up; one shown through
    // ShowRewardedInterstitialAd leaves no transition to run. Taking the flag down here means a
    // repeated call starts nothing.
    if (std::exchange(rewardInterTransition_, false))
        startSequence(DelayInter());
}

void AdvertManager::showMediumRectangle(bool visible) {
    // Toggling only on a difference makes repeated calls with the same value harmless.
    if (visible != isMRecShowing)
        ToggleMRecVisibility();
}

void AdvertManager::ShowRewardedInterstitialAd() {
    auto* ads = service();
    if (ads != nullptr &&
        ads->isReady(AdFormat::RewardedInterstitial, account.RewardedInterstitialAdUnitId)) {
        ads->show(AdFormat::RewardedInterstitial, account.RewardedInterstitialAdUnitId);
        return;
    }
    platform::Log::line("Ad not ready");
}

void AdvertManager::ToggleBannerVisibility() {
    ToggleView(AdViewFormat::Banner, account.BannerAdUnitId, isBannerShowing);
}
void AdvertManager::ToggleMRecVisibility() {
    ToggleView(AdViewFormat::MRec, account.MRecAdUnitId, isMRecShowing);
}

void AdvertManager::ToggleView(AdViewFormat format, const std::string& unit, bool& showing) {
    if (auto* ads = service()) {
        if (showing)
            ads->hideView(format, unit);
        else
            ads->showView(format, unit);
    }
    // The flag flips even without a service, so it records the visibility asked for.
    showing = !showing;
}

void AdvertManager::RetryLoad(std::int32_t& attempt, const char* loadOperation, const char* failureLine,
                              const platform::AdErrorInfo& errorInfo) {
    // The attempt is the caller's own counter, raised before the delay is computed, so a first
    // failure waits 2 seconds and not 1. Nothing here resets it.
    ++attempt;
    platform::Log::line(failureLine + std::to_string(static_cast<int>(errorInfo.code)));
    invoke(loadOperation, RetryDelaySeconds(attempt));
}
