// The advert manager on the house service: an interstitial's continuation runs
// one frame after the advert (or after the request without one), a rewarded
// request's reward only on the reward, the bounded wait with its overlay and
// notices, and the load back-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdvertManager.h"
#include "platform/ads/HouseAdvertService.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/Templates.h"
#include "state/ObjectPooling.h"
#include "ui/GameWorld.h"
#include "ui/Loading.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupNotLoadVideo.h"

namespace {

using platform::AdFormat;
using platform::AdvertFault;

// Every log line of the test, and the game time at which it was written.
std::vector<std::string> g_lines;
// Entry i belongs to line i of g_lines, and timesOf pairs them by index, so a test that clears the
// lines and then reads times must clear both.
std::vector<double> g_lineTimes;
// The log sink captures nothing and reads the clock through this pointer, so it has to be set
// before the sink is installed.
const platform::Engine* g_engine = nullptr;

// Gives each test its own world, with a recording log sink and two scenes that only note their
// names. A test calls boot first, since loader and manager are null until then, and afterwards
// moves time on by frames.
struct AdvertManagerTest : ::testing::Test {
    GameWorld world;
    platform::Engine& engine = world.engine;
    // Members are initialised in the order they are declared, so world has to stay above engine
    // and house.
    platform::HouseAdvertService& house = *platform::HouseAdvertService::find(engine);
    Loading* loader = nullptr;
    AdvertManager* manager = nullptr;
    // Names of the scenes that came in, in order, written by the scene builders registered in
    // SetUp.
    std::vector<std::string> activated;
    // Rewards granted and rewarded requests skipped, through the requests' continuations.
    int rewards = 0;
    // Counts the requests that ended with no advert shown; an advert closed early does not count
    // here.
    int skips = 0;

    void SetUp() override {
        g_lines.clear();
        g_lineTimes.clear();
        g_engine = &engine;
        platform::Log::setSink([](std::string_view text, bool) {
            g_lines.emplace_back(text);
            g_lineTimes.push_back(g_engine->time().time);
        });
        for (const char* scene : {"Home", "GamePlay"}) {
            engine.scenes().registerScene(
                scene, [this, name = std::string(scene)](platform::Engine&) { activated.push_back(name); });
        }
    }
    // The sink reads the clock through a pointer into this fixture's engine, so it is removed
    // before the engine is destroyed.
    void TearDown() override { platform::Log::setSink(nullptr); }

    // The run-long objects as the first scene makes them, with the service
    // showing `fault`; returns once the home scene is in.
    void boot(AdvertFault fault) {
        // Set before the manager is built, so that its very first loads already meet the fault.
        house.setFault(fault);
        loader = buildLoadingOverlay(engine).get();
        auto& state = engine.createObject("ObjectPooling");
        state.addComponent<ObjectPooling>();
        manager = buildAdvertManager(engine).get();
        ASSERT_GT(world.runUntil([&] { return !activated.empty() && loader->cgThis->alpha == 0.0f; }), 0);
        ObjectPooling::THIS->isReady = true;
        // The traces of the first scene are wiped, so an empty sceneCur or activated list later
        // means that no transition has begun since boot.
        activated.clear();
        loader->sceneCur.clear();
    }

    // An interstitial whose continuation loads `scene`, as the song's buttons do.
    void interstitialTo(TYPE_INTER purpose, const std::string& scene) {
        // LoadNewScene sets sceneCur, which the tests read as the sign that the continuation has
        // run.
        manager->showInterstitial(purpose, [this, scene] { loader->LoadNewScene(scene, false); });
    }
    void askReward(TYPE_REWARD purpose) {
        manager->showRewarded(
            purpose, [this] { ++rewards; }, [this] { ++skips; });
    }
    // A popup that has not been created counts as closed, so this can be asked before the first
    // notice appears.
    template <class Popup> bool noticeOpen() const {
        const auto popups = engine.findObjectsOfType<Popup>();
        return !popups.empty() && popups.front()->isOpen();
    }
    bool noInternetOpen() const { return noticeOpen<PopupNoInternet>(); }
    bool noVideoOpen() const { return noticeOpen<PopupNotLoadVideo>(); }

    bool logged(const std::string& line) const {
        return std::find(g_lines.begin(), g_lines.end(), line) != g_lines.end();
    }
    // Game seconds at which `line` was logged, in order.
    static std::vector<double> timesOf(const std::string& line) {
        std::vector<double> times;
        for (std::size_t i = 0; i < g_lines.size(); ++i)
            if (g_lines[i] == line)
                times.push_back(g_lineTimes[i]);
        return times;
    }
    // Not the plain opposite of overlayOff: an overlay that is half faded, or invisible but still
    // blocking presses, satisfies neither.
    bool overlayOn() const {
        return manager->cgLoadingAds->alpha == 1.0f && manager->cgLoadingAds->blocksRaycasts;
    }
    bool overlayOff() const {
        return manager->cgLoadingAds->alpha == 0.0f && !manager->cgLoadingAds->blocksRaycasts;
    }

    // The player's tap on the card's close button.
    void tapClose() {
        auto* button = engine.find("btn_CloseAdvert")->getComponent<platform::Button>();
        // An advert may show for a while before it can be closed, so a tap that comes too early
        // fails here instead of being lost.
        ASSERT_TRUE(button->interactable);
        button->press();
        button->release(true);
    }
    // Ready asks for more than loaded: an interstitial held back by the frequency cap is loaded
    // but not ready.
    void waitUntilReady(AdFormat format, const std::string& unit) {
        ASSERT_GT(world.runUntil([&] { return house.isReady(format, unit); }), 0);
    }
};

TEST_F(AdvertManagerTest, TakesTheAdvertSlotAndShowsTheBannerForTheRun) {
    boot(AdvertFault::Ok);
    EXPECT_EQ(ObjectPooling::adverts(), manager);
    EXPECT_TRUE(engine.isPersistent(manager->object()));
    EXPECT_TRUE(logged("Advert service initialised"));
    // The bound is -1 and not 0, so the wait also passes when the banner is already visible and no
    // frame has to run.
    ASSERT_GT(world.runUntil([&] { return house.bannerVisible(); }), -1);
    EXPECT_TRUE(logged("Banner ad loaded"));
    EXPECT_TRUE(logged("Interstitial loaded"));
    EXPECT_TRUE(logged("Rewarded ad loaded"));
    EXPECT_TRUE(logged("Rewarded interstitial ad loaded"));
    ASSERT_GT(world.runUntil([&] { return logged("MRec ad loaded"); }), -1);
    EXPECT_FALSE(house.mRecVisible()) << "the medium rectangle waits until a popup asks for it";
}

// The calls cover on, on again, off, off again and on once more. Service, manager flag and picture
// must agree right after each call, with no frame in between.
TEST_F(AdvertManagerTest, TheMediumRectangleShowsWhileAskedForAndGoesWhenNoLongerWanted) {
    boot(AdvertFault::Ok);
    ASSERT_GT(world.runUntil([&] { return logged("MRec ad loaded"); }), -1);
    const auto* group = engine.find("HouseAdvert_MRec")->getComponent<platform::CanvasGroup>();
    // Asking twice in a row must not toggle it off again.
    for (const bool wanted : {true, true, false, false, true}) {
        SCOPED_TRACE(wanted);
        manager->showMediumRectangle(wanted);
        EXPECT_EQ(house.mRecVisible(), wanted);
        EXPECT_EQ(manager->isMRecShowing, wanted);
        EXPECT_EQ(group->alpha, wanted ? 1.0f : 0.0f);
    }
}

// What a rewarded interstitial offered for the next transition does: it
// serves that transition when one is ready, pays only once watched to its
// end, and the transition follows it either way.
struct RewardedInterstitialCase {
    const char* name;
    AdvertFault fault;
    // True keeps the advert open until its reward is earned; false closes it after 30 frames.
    bool watched;
    AdFormat shown;
    int rewards;
};

TEST_F(AdvertManagerTest, AnOfferedRewardedInterstitialServesTheTransitionAndPaysOnlyWhenWatched) {
    const RewardedInterstitialCase cases[] = {
        {"watched", AdvertFault::Ok, true, AdFormat::RewardedInterstitial, 1},
        {"skipped", AdvertFault::Ok, false, AdFormat::RewardedInterstitial, 0},
    };
    boot(AdvertFault::Ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The advert of the case before has been used up, so each case waits for a newly loaded
        // one.
        waitUntilReady(AdFormat::RewardedInterstitial, manager->account.RewardedInterstitialAdUnitId);
        rewards = 0;
        loader->sceneCur.clear();
        // The offer has to come before the request, which then takes it up in place of a plain
        // interstitial.
        manager->offerRewardedInterstitial(TYPE_REWARD::Get100Coin, [this] { ++rewards; });
        interstitialTo(TYPE_INTER::BACKHOME, "Home");
        ASSERT_EQ(house.showing(), c.shown);
        if (c.watched) {
            ASSERT_GT(world.runUntil([&] { return house.cardState().rewardEarned; }), 0);
            // The card has earned the reward, but the manager hears of it from the service, so one
            // more frame runs before the log is read.
            engine.frame();
            EXPECT_TRUE(logged("Rewarded interstitial ad received reward"));
        } else {
            world.frames(30);
        }
        EXPECT_EQ(loader->sceneCur, "") << "the transition waits for the advert";
        tapClose();
        // One frame for the service to report the close, and one for the transition that waits on
        // it.
        world.frames(2);
        EXPECT_EQ(loader->sceneCur, "Home");
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_TRUE(logged("Rewarded interstitial ad dismissed"));
        // The loading overlay has to be gone before the next case starts another transition.
        ASSERT_GT(world.runUntil([&] { return loader->cgThis->alpha == 0.0f; }), 0);
    }
    // An offer holds for one request only; and a rewarded interstitial shown
    // counts toward the cap, so the next plain interstitial waits.
    waitUntilReady(AdFormat::RewardedInterstitial, manager->account.RewardedInterstitialAdUnitId);
    EXPECT_TRUE(house.interstitialCapped());
    // A rewarded interstitial is ready at this point, but nothing was offered for this request, so
    // it must not be used.
    interstitialTo(TYPE_INTER::BACKHOME, "Home");
    EXPECT_FALSE(house.showing().has_value());
}

// With no fill the offer has nothing to show: the transition still comes one frame after the
// request, and nothing is paid.
TEST_F(AdvertManagerTest, AnOfferWithNoRewardedInterstitialReadyLeavesTheTransitionAsItWas) {
    boot(AdvertFault::NoFill);
    manager->offerRewardedInterstitial(TYPE_REWARD::Get100Coin, [this] { ++rewards; });
    interstitialTo(TYPE_INTER::REPLAYGAME, "GamePlay");
    EXPECT_FALSE(house.showing().has_value());
    engine.frame();
    EXPECT_EQ(loader->sceneCur, "GamePlay");
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdvertManagerTest, WithNothingLoadedTheTransitionRunsAtTheNextFrame) {
    boot(AdvertFault::NoFill);
    // Lines from boot are dropped, so the "Ad not ready" checked below can only come from this
    // request.
    g_lines.clear();
    interstitialTo(TYPE_INTER::REPLAYGAME, "GamePlay");
    EXPECT_TRUE(logged("Ad not ready"));
    // Even with no advert the continuation does not run inside the call. The purpose stays set
    // until it has run, one frame later.
    EXPECT_EQ(loader->sceneCur, "");
    EXPECT_EQ(manager->typeInterCur, TYPE_INTER::REPLAYGAME);
    engine.frame();
    EXPECT_EQ(loader->sceneCur, "GamePlay");
    EXPECT_EQ(manager->typeInterCur, TYPE_INTER::None);
    ASSERT_GT(world.runUntil([&] { return !activated.empty(); }), 0);
    EXPECT_EQ(activated, std::vector<std::string>{"GamePlay"});
}

// There is room for one waiting continuation, so the request for Home replaces the one for
// GamePlay before either has run.
TEST_F(AdvertManagerTest, OfTwoRequestsBeforeTheFirstActionRanOnlyTheSecondRuns) {
    boot(AdvertFault::NoFill);
    interstitialTo(TYPE_INTER::REPLAYGAME, "GamePlay");
    interstitialTo(TYPE_INTER::BACKHOME, "Home");
    engine.frame();
    EXPECT_EQ(loader->sceneCur, "Home");
    // Long enough for a GamePlay load to show up in the list, had one been started as well.
    world.frames(120);
    EXPECT_EQ(activated, std::vector<std::string>{"Home"});
}

TEST_F(AdvertManagerTest, AnInterstitialWithoutContinuationLeavesTheGameWhereItIs) {
    boot(AdvertFault::NoFill);
    // An empty continuation is allowed, and must be neither called nor replaced by a default
    // transition.
    manager->showInterstitial(TYPE_INTER::None, {});
    world.frames(120);
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(loader->sceneCur, "");
}

TEST_F(AdvertManagerTest, AShownInterstitialRunsItsTransitionOneFrameAfterItCloses) {
    boot(AdvertFault::Ok);
    waitUntilReady(AdFormat::Interstitial, manager->account.InterstitialAdUnitId);
    interstitialTo(TYPE_INTER::BACKHOME, "Home");
    EXPECT_EQ(house.showing(), AdFormat::Interstitial);
    ASSERT_GT(world.runUntil([&] { return house.cardState().closable; }), 0);
    EXPECT_EQ(loader->sceneCur, "") << "nothing moves while the advert shows";

    tapClose();
    engine.frame(); // the service reports the close
    EXPECT_TRUE(logged("Interstitial dismissed"));
    EXPECT_EQ(loader->sceneCur, "");
    EXPECT_EQ(manager->typeInterCur, TYPE_INTER::BACKHOME);
    engine.frame();
    EXPECT_EQ(loader->sceneCur, "Home");
    EXPECT_EQ(manager->typeInterCur, TYPE_INTER::None);
    // The two checks differ on purpose: the next advert does get loaded, yet it is not ready while
    // the cap lasts.
    EXPECT_TRUE(world.runUntil([&] { return house.isLoaded(AdFormat::Interstitial); }) > 0)
        << "the next interstitial is loaded after the close";
    EXPECT_FALSE(house.isReady(AdFormat::Interstitial, manager->account.InterstitialAdUnitId))
        << "but the frequency cap holds it back";
}

// Under this fault the advert loads and becomes ready, and fails only when shown. The first frame
// reports the failure and the second runs the transition, the same rhythm as after a close.
TEST_F(AdvertManagerTest, AnInterstitialThatFailsToDisplayStillLeadsOn) {
    boot(AdvertFault::FailDisplay);
    waitUntilReady(AdFormat::Interstitial, manager->account.InterstitialAdUnitId);
    interstitialTo(TYPE_INTER::BACKHOME, "Home");
    engine.frame();
    EXPECT_TRUE(logged("Interstitial failed to display with error code: -302"));
    EXPECT_EQ(loader->sceneCur, "");
    engine.frame();
    EXPECT_EQ(loader->sceneCur, "Home");
}

TEST_F(AdvertManagerTest, ARewardedRequestWithoutANetworkTellsThePlayerAtOnce) {
    boot(AdvertFault::Offline);
    askReward(TYPE_REWARD::PlayOneTime);
    EXPECT_TRUE(logged("Error. Check internet connection!"));
    EXPECT_TRUE(noInternetOpen());
    EXPECT_FALSE(noVideoOpen());
    EXPECT_TRUE(overlayOff());
    // Checked before any frame runs: without a network the skip is called within the request
    // itself, with no wait and no overlay.
    EXPECT_EQ(skips, 1);
    // Twice the 150 frames of the bounded wait, so a wait begun by mistake would have ended by now
    // and raised skips to 2.
    world.frames(300);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(house.showing());
}

TEST_F(AdvertManagerTest, WithNoFillTheWaitRunsThreeSecondsOfFixedStepsThenSaysNoVideo) {
    boot(AdvertFault::NoFill);
    askReward(TYPE_REWARD::PlayOneTime);
    EXPECT_TRUE(overlayOn());
    const int frames = world.runUntil([&] { return noVideoOpen(); });
    // 3.0 s in fixed steps of 0.02 s, one per frame; float rounding may add one.
    EXPECT_GE(frames, 150);
    EXPECT_LE(frames, 151);
    EXPECT_TRUE(overlayOff());
    // The notices stand for different causes: here the network is there and only the advert is
    // missing.
    EXPECT_FALSE(noInternetOpen());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(skips, 1) << "the requester hears that nothing was shown";
}

// At a time scale of 0 the game clock stands still, so a wait measured on it would never end. The
// same 150 to 151 frames as at normal speed are expected.
TEST_F(AdvertManagerTest, TheWaitIsCountedInFramesWhateverTheTimeScale) {
    boot(AdvertFault::NoFill);
    engine.time().timeScale = 0.0f; // the fail popup freezes the game
    askReward(TYPE_REWARD::SkipSong);
    const int frames = world.runUntil([&] { return noVideoOpen(); });
    EXPECT_GE(frames, 150);
    EXPECT_LE(frames, 151);
}

TEST_F(AdvertManagerTest, AnAdvertThatArrivesDuringTheWaitIsShownAsTheOverlayGoes) {
    boot(AdvertFault::NoFill);
    // At least one load has failed already, so a retry is under way that can fill during the wait.
    ASSERT_GT(manager->rewardedRetryAttempt, 0);
    house.setFault(AdvertFault::Ok); // the next retry fills
    askReward(TYPE_REWARD::PlayOneTime);
    // The limit of 200 frames lies beyond the wait's 151, so a wait that ran out would show up
    // below as an open notice and a skip.
    ASSERT_GT(world.runUntil([&] { return house.showing().has_value(); }, 200), 0);
    EXPECT_EQ(house.showing(), AdFormat::Rewarded);
    EXPECT_TRUE(overlayOff());
    EXPECT_FALSE(noVideoOpen());
    EXPECT_EQ(skips, 0);
}

TEST_F(AdvertManagerTest, OnlyARewardedAdvertWatchedToItsEndGrantsItsReward) {
    boot(AdvertFault::Ok);
    const std::string unit = manager->account.RewardedAdUnitId;
    waitUntilReady(AdFormat::Rewarded, unit);

    askReward(TYPE_REWARD::PlayOneTime);
    EXPECT_TRUE(overlayOff()) << "a ready advert shows without the wait";
    // Closed after 60 frames, before the reward is earned, so the request ends unpaid.
    world.frames(60);
    tapClose(); // skipped
    world.frames(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(manager->typeRewarCur, TYPE_REWARD::PlayOneTime) << "a skipped advert leaves its purpose";
    EXPECT_TRUE(logged("Rewarded ad dismissed"));

    waitUntilReady(AdFormat::Rewarded, unit);
    askReward(TYPE_REWARD::PlayOneTime);
    ASSERT_GT(world.runUntil([&] { return house.cardState().rewardEarned; }), 0);
    engine.frame();
    EXPECT_TRUE(logged("Rewarded ad received reward"));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(manager->typeRewarCur, TYPE_REWARD::None);
    // Closing after the reward must not pay a second time: the count is 1 before the tap and stays
    // 1 after it.
    tapClose();
    world.frames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(skips, 0) << "a skipped advert was still shown";
}

TEST_F(AdvertManagerTest, ARewardReachesOnlyTheRequestThatWasPendingAndOnlyOnce) {
    boot(AdvertFault::Ok);
    int first = 0;
    // Its counter has to stay at 0, because the next request takes its place before any reward
    // arrives.
    manager->showRewarded(TYPE_REWARD::UnlockStory, [&] { ++first; }, {});
    askReward(TYPE_REWARD::X5Coin); // a second request replaces the first
    world.frames(2);
    // The reward event is raised by hand, so no advert has to be watched. The first call uses up
    // the pending request, and the second finds none and must pay nothing.
    manager->OnRewardedAdReceivedRewardEvent(manager->account.RewardedAdUnitId, {}, {});
    EXPECT_EQ(manager->typeRewarCur, TYPE_REWARD::None);
    manager->OnRewardedAdReceivedRewardEvent(manager->account.RewardedAdUnitId, {}, {});
    // Frames are run before counting, so a reward or scene change put off to a later frame would
    // be seen too.
    world.frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(activated.empty());
}

TEST_F(AdvertManagerTest, FailedLoadsAreRetriedAfterADoublingDelayThatStopsAt64Seconds) {
    boot(AdvertFault::NoFill);
    // The gap between two failure lines is the delay plus the time the load itself takes, so the
    // load time is subtracted before comparing.
    const float load = house.settings().loadSeconds;
    const std::string failed = "Interstitial failed to load with error code: 204";
    const std::string failedRewardedInterstitial =
        "Rewarded interstitial ad failed to load with error code: 204";
    // Eight failures give seven gaps. Their delays add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190
    // s, which the limit of 200 s at 60 frames a second leaves room for, load times included.
    ASSERT_GT(world.runUntil([&] { return timesOf(failed).size() == 8; }, 60 * 200), 0);
    world.frames(2);
    EXPECT_EQ(manager->interstitialRetryAttempt, 8);
    EXPECT_EQ(manager->rewardedInterstitialRetryAttempt, 8);
    // The delay is 2 to the power of the attempt: attempt 1 waits 2 s and attempt 6 waits 64 s.
    // Attempt 7 would give 128 s but is held at 64 s.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (const std::string& line : {failed, failedRewardedInterstitial}) {
        const auto times = timesOf(line);
        ASSERT_GE(times.size(), 8u) << line;
        for (std::size_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(line + " retry " + std::to_string(i));
            // The tolerance is one and a half frames, 0.025 s, as loads and retries can only be
            // noticed on whole frames.
            EXPECT_NEAR(times[i + 1] - times[i] - load, expected[i], 1.5 / 60.0);
        }
    }
    EXPECT_TRUE(logged("MRec ad failed to load with error code: 204"));
    EXPECT_TRUE(logged("Rewarded ad failed to load with error code: 204"));
    EXPECT_TRUE(logged("Banner ad failed to load with error code: 204"));
}

TEST_F(AdvertManagerTest, ALoadThatFillsStartsTheBackOffAgainFromTwoSeconds) {
    boot(AdvertFault::NoFill);
    const std::string failed = "Interstitial failed to load with error code: 204";
    // After three failures the next delay is 8 s, well away from the 2 s that a fresh start gives.
    ASSERT_GT(world.runUntil([&] { return manager->interstitialRetryAttempt == 3; }, 60 * 20), 0);
    house.setFault(AdvertFault::Ok);
    ASSERT_GT(world.runUntil([&] { return manager->interstitialRetryAttempt == 0; }, 60 * 20), 0);
    house.setFault(AdvertFault::FailDisplay);
    manager->showInterstitial(TYPE_INTER::None, {}); // the failed display reloads
    // Changed before any frame runs, so the load that follows the failed display finds no fill and
    // begins a new row of failures.
    house.setFault(AdvertFault::NoFill);
    g_lines.clear();
    g_lineTimes.clear();
    ASSERT_GT(world.runUntil([&] { return timesOf(failed).size() == 2; }, 60 * 20), 0);
    const auto times = timesOf(failed);
    EXPECT_EQ(manager->interstitialRetryAttempt, 2);
    // Two failures leave one gap, which must be the first delay of 2 s. Had the count gone on from
    // 3, the gap after the fourth failure would have been 16 s.
    EXPECT_NEAR(times[1] - times[0] - house.settings().loadSeconds, 2.0, 1.5 / 60.0);
}

} // namespace
