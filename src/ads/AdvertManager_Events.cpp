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

// Appends the code as its decimal number: a code of 3 turns "... error code: " into "... error
// code: 3", so the line passed in must end with its own space. The cast gives std::to_string an
// int, which a scoped enum would not become by itself.
std::string withCode(const char* line, const AdErrorInfo& errorInfo) {
    return line + std::to_string(static_cast<int>(errorInfo.code));
}

} // namespace

namespace {

using Manager = AdvertManager;

// The manager's handlers of one full-screen format's events; an empty one is not listened to.
struct FullScreenHandlers {
    // These are member pointers, not bound callbacks: a table names methods of the class, and
    // listen() joins them to one manager. The parameters of each must fit the arguments its event
    // passes.
    void (Manager::*loaded)(const std::string&, const AdInfo&) = nullptr;
    void (Manager::*loadFailed)(const std::string&, const AdErrorInfo&) = nullptr;
    void (Manager::*displayFailed)(const std::string&, const AdErrorInfo&, const AdInfo&) = nullptr;
    void (Manager::*displayed)(const std::string&, const AdInfo&) = nullptr;
    void (Manager::*clicked)(const std::string&, const AdInfo&) = nullptr;
    void (Manager::*hidden)(const std::string&, const AdInfo&) = nullptr;
    void (Manager::*revenuePaid)(const std::string&, const AdInfo&) = nullptr;
    void (Manager::*receivedReward)(const std::string&, const AdReward&, const AdInfo&) = nullptr;
};

// The same for a view format.
struct ViewHandlers {
    void (Manager::*loaded)(const std::string&, const AdInfo&) = nullptr;
    void (Manager::*loadFailed)(const std::string&, const AdErrorInfo&) = nullptr;
    void (Manager::*clicked)(const std::string&, const AdInfo&) = nullptr;
    void (Manager::*revenuePaid)(const std::string&, const AdInfo&) = nullptr;
};

// Connects one event to one method. Member is deduced anew for each field, so one template serves
// the different signatures. std::mem_fn makes the pointer callable as handler(manager, args...),
// the form advertHandler invokes. A null member leaves the event at its default value; wrapping it
// would give a callback that calls through a null pointer when the event arrives.
template <class Event, class Member> void listen(Event& event, Manager& manager, Member member) {
    if (member != nullptr)
        event = advertHandler(manager, std::mem_fn(member));
}

// Builds the event set of one format. The callbacks keep copies of the member pointers and nothing
// of `handlers`, so callers may pass a temporary table. A field added to FullScreenHandlers has no
// effect until it also gets its listen line here.
platform::FullScreenAdEvents fullScreenEvents(Manager& manager, const FullScreenHandlers& handlers) {
    platform::FullScreenAdEvents events;
    listen(events.onLoaded, manager, handlers.loaded);
    listen(events.onLoadFailed, manager, handlers.loadFailed);
    listen(events.onDisplayFailed, manager, handlers.displayFailed);
    listen(events.onDisplayed, manager, handlers.displayed);
    listen(events.onClicked, manager, handlers.clicked);
    listen(events.onHidden, manager, handlers.hidden);
    listen(events.onRevenuePaid, manager, handlers.revenuePaid);
    listen(events.onReceivedReward, manager, handlers.receivedReward);
    return events;
}

platform::AdViewEvents viewEvents(Manager& manager, const ViewHandlers& handlers) {
    platform::AdViewEvents events;
    listen(events.onLoaded, manager, handlers.loaded);
    listen(events.onLoadFailed, manager, handlers.loadFailed);
    listen(events.onClicked, manager, handlers.clicked);
    listen(events.onRevenuePaid, manager, handlers.revenuePaid);
    return events;
}

} // namespace

// Leaves out displayed, clicked and receivedReward, so those events of an interstitial reach no
// manager code.
platform::FullScreenAdEvents interstitialEvents(AdvertManager& manager) {
    // Designated initializers must follow the order in which the struct declares its fields;
    // moving a field there means moving it in these tables too.
    return fullScreenEvents(manager, {.loaded = &Manager::OnInterstitialLoadedEvent,
                                      .loadFailed = &Manager::OnInterstitialFailedEvent,
                                      .displayFailed = &Manager::InterstitialFailedToDisplayEvent,
                                      .hidden = &Manager::OnInterstitialDismissedEvent,
                                      .revenuePaid = &Manager::OnInterstitialRevenuePaidEvent});
}

// Fills all eight fields. The hidden handler only logs and reloads, while receivedReward runs the
// stored reward handler, so the two must not be swapped or merged.
platform::FullScreenAdEvents rewardedEvents(AdvertManager& manager) {
    return fullScreenEvents(manager, {.loaded = &Manager::OnRewardedAdLoadedEvent,
                                      .loadFailed = &Manager::OnRewardedAdFailedEvent,
                                      .displayFailed = &Manager::OnRewardedAdFailedToDisplayEvent,
                                      .displayed = &Manager::OnRewardedAdDisplayedEvent,
                                      .clicked = &Manager::OnRewardedAdClickedEvent,
                                      .hidden = &Manager::OnRewardedAdDismissedEvent,
                                      .revenuePaid = &Manager::OnRewardedAdRevenuePaidEvent,
                                      .receivedReward = &Manager::OnRewardedAdReceivedRewardEvent});
}

// Fills all eight fields too, but with methods that use this format's own retry counter, purpose
// and reward handler.
platform::FullScreenAdEvents rewardedInterstitialEvents(AdvertManager& manager) {
    return fullScreenEvents(manager,
                            {.loaded = &Manager::OnRewardedInterstitialAdLoadedEvent,
                             .loadFailed = &Manager::OnRewardedInterstitialAdFailedEvent,
                             .displayFailed = &Manager::OnRewardedInterstitialAdFailedToDisplayEvent,
                             .displayed = &Manager::OnRewardedInterstitialAdDisplayedEvent,
                             .clicked = &Manager::OnRewardedInterstitialAdClickedEvent,
                             .hidden = &Manager::OnRewardedInterstitialAdDismissedEvent,
                             .revenuePaid = &Manager::OnRewardedInterstitialAdRevenuePaidEvent,
                             .receivedReward = &Manager::OnRewardedInterstitialAdReceivedRewardEvent});
}

platform::AdViewEvents bannerEvents(AdvertManager& manager) {
    return viewEvents(manager, {.loaded = &Manager::OnBannerAdLoadedEvent,
                                .loadFailed = &Manager::OnBannerAdFailedEvent,
                                .clicked = &Manager::OnBannerAdClickedEvent,
                                .revenuePaid = &Manager::OnBannerAdRevenuePaidEvent});
}

platform::AdViewEvents mRecEvents(AdvertManager& manager) {
    return viewEvents(manager, {.loaded = &Manager::OnMRecAdLoadedEvent,
                                .loadFailed = &Manager::OnMRecAdFailedEvent,
                                .clicked = &Manager::OnMRecAdClickedEvent,
                                .revenuePaid = &Manager::OnMRecAdRevenuePaidEvent});
}

// Interstitial: every way out of an advert leads to the deferred transition.

void AdvertManager::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Interstitial loaded");
    // A successful load ends the run of failures, so the next failure is counted from zero and not
    // from where an earlier run stopped.
    interstitialRetryAttempt = 0;
}

void AdvertManager::OnInterstitialFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    // Hands over this format's own counter, so each format counts its failures apart. The loader
    // is named by a string, which the compiler does not check: renaming LoadInterstitial means
    // changing the text as well.
    RetryLoad(interstitialRetryAttempt, "LoadInterstitial",
              "Interstitial failed to load with error code: ", errorInfo);
}

void AdvertManager::InterstitialFailedToDisplayEvent(const std::string&, const AdErrorInfo& errorInfo,
                                                     const AdInfo&) {
    platform::Log::line(withCode("Interstitial failed to display with error code: ", errorInfo));
    // An advert that could not be shown goes on the same way as a dismissed one; without this line
    // the transition waiting behind it would not be started from here.
    startSequence(DelayInter());
    LoadInterstitial();
}

void AdvertManager::OnInterstitialDismissedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Interstitial dismissed");
    // This is the same sequence the display failure starts, so a change to what follows an
    // interstitial belongs in DelayInter and not in one of the two handlers.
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
    // Counts in rewardedRetryAttempt, which OnRewardedAdLoadedEvent sets back to zero.
    RetryLoad(rewardedRetryAttempt, "LoadRewardedAd",
              "Rewarded ad failed to load with error code: ", errorInfo);
}

void AdvertManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const AdErrorInfo& errorInfo,
                                                     const AdInfo&) {
    platform::Log::line(withCode("Rewarded ad failed to display with error code: ", errorInfo));
    // The handler is moved out before it runs, leaving onSkipped_ empty. If it leads to another
    // rewarded advert and a new handler is stored, that one survives; clearing the member after
    // the call would wipe it.
    if (auto skipped = std::exchange(onSkipped_, {}))
        skipped();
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
    // The next advert is requested whether or not a reward came, and the stored reward handler is
    // not run here.
    LoadRewardedAd();
}

void AdvertManager::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
    platform::Log::line("Rewarded ad received reward");
    // Cleared first: a reward that asks for another rewarded advert keeps that one's purpose.
    typeRewarCur = TYPE_REWARD::None;
    // Once the reward is earned, the skip handler of this advert must not run any more. It is
    // dropped before the reward runs, because the reward may lead to a new one being stored.
    onSkipped_ = {};
    // The exchange also limits the grant to one: the first event takes the handler and leaves an
    // empty function, so a repeated event finds nothing to call. The AdReward parameter goes
    // unread; what is granted depends on the handler alone.
    if (auto reward = std::exchange(onReward_, {}))
        reward();
}

void AdvertManager::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded ad revenue paid");
}

// Rewarded interstitial: served in place of an interstitial; whatever way it
// ends leads to the transition, and only a watched one grants its reward.

void AdvertManager::OnRewardedInterstitialAdLoadedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded interstitial ad loaded");
    rewardedInterstitialRetryAttempt = 0;
}

void AdvertManager::OnRewardedInterstitialAdFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    RetryLoad(rewardedInterstitialRetryAttempt, "LoadRewardedInterstitialAd",
              "Rewarded interstitial ad failed to load with error code: ", errorInfo);
}

void AdvertManager::OnRewardedInterstitialAdFailedToDisplayEvent(const std::string&,
                                                                 const AdErrorInfo& errorInfo,
                                                                 const AdInfo&) {
    platform::Log::line(withCode("Rewarded interstitial ad failed to display with error code: ", errorInfo));
    // The display failure and the dismissal both go through EndRewardedInterstitial before
    // requesting the next load, so what follows the advert is kept in one place.
    EndRewardedInterstitial();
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
    EndRewardedInterstitial();
    LoadRewardedInterstitialAd();
}

// Grants the reward but does not move on: that is left to the dismissal, which calls
// EndRewardedInterstitial.
void AdvertManager::OnRewardedInterstitialAdReceivedRewardEvent(const std::string&, const AdReward&,
                                                                const AdInfo&) {
    platform::Log::line("Rewarded interstitial ad received reward");
    // Purpose and handler are both cleared before the reward runs, so a reward that starts another
    // advert of this format keeps the values set for it, and a repeated event finds no handler.
    typeRewardInterCur_ = TYPE_REWARD::None;
    if (auto reward = std::exchange(onRewardInter_, {}))
        reward();
}

void AdvertManager::OnRewardedInterstitialAdRevenuePaidEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Rewarded interstitial ad revenue paid");
}

// Banner and medium rectangle: the service reloads them itself; the manager only logs.

void AdvertManager::OnBannerAdLoadedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Banner ad loaded");
}

void AdvertManager::OnBannerAdFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    // There is no RetryLoad here, unlike in the full-screen formats: a load started by the manager
    // would run beside the service's own.
    platform::Log::line(withCode("Banner ad failed to load with error code: ", errorInfo));
}

void AdvertManager::OnBannerAdClickedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Banner ad clicked");
}

void AdvertManager::OnBannerAdRevenuePaidEvent(const std::string&, const AdInfo&) {
    platform::Log::line("Banner ad revenue paid");
}

void AdvertManager::OnMRecAdLoadedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("MRec ad loaded");
}

void AdvertManager::OnMRecAdFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    platform::Log::line(withCode("MRec ad failed to load with error code: ", errorInfo));
}

void AdvertManager::OnMRecAdClickedEvent(const std::string&, const AdInfo&) {
    platform::Log::line("MRec ad clicked");
}

void AdvertManager::OnMRecAdRevenuePaidEvent(const std::string&, const AdInfo&) {
    platform::Log::line("MRec ad revenue paid");
}
