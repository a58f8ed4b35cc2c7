// The advert manager on the house service: interstitial purposes run one
// frame after the advert (or at once without one), rewarded purposes only on
// the reward, the bounded wait with its overlay and notices, and the load
// back-off.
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
#include "scenes/Templates.h"
#include "state/IFreePlayList.h"
#include "state/IFreePlayPanel.h"
#include "state/IHomeMenu.h"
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
std::vector<double> g_lineTimes;
const platform::Engine* g_engine = nullptr;

// A home menu whose free-play panel counts the songs it is asked to start,
// which is what a one-time play reward does.
class CountingMenu : public platform::Component, public IHomeMenu, public IFreePlayPanel, public IFreePlayList {
public:
    IFreePlayPanel* freePlayPanel() override { return this; }
    IFreePlayList* freePlayList() override { return this; }
    IStoryPanel* storyPanel() override { return nullptr; }
    IStoryPanel* unlockStoryPanel() override { return nullptr; }
    void SetTextCoin() override {}
    void Button_Start_Success() override { ++starts; }
    void NotifyDataChanged() override {}
    int starts = 0;
};

struct AdvertManagerTest : ::testing::Test {
    GameWorld world;
    platform::Engine& engine = world.engine;
    platform::HouseAdvertService& house = *platform::HouseAdvertService::find(engine);
    Loading* loader = nullptr;
    AdvertManager* manager = nullptr;
    CountingMenu* menu = nullptr;
    std::vector<std::string> activated;

    void SetUp() override {
        g_lines.clear();
        g_lineTimes.clear();
        g_engine = &engine;
        platform::Log::setSink([](std::string_view text, bool) {
            g_lines.emplace_back(text);
            g_lineTimes.push_back(g_engine->time().time);
        });
        for (const char* scene : {"Home", "GamePlay"}) {
            engine.scenes().registerScene(scene, [this, name = std::string(scene)](platform::Engine&) {
                activated.push_back(name);
            });
        }
    }
    void TearDown() override { platform::Log::setSink(nullptr); }

    // The run-long objects as the first scene makes them, with the service
    // showing `fault`; returns once the home scene is in.
    void boot(AdvertFault fault) {
        house.setFault(fault);
        loader = buildLoadingOverlay(engine).get();
        auto& state = engine.createObject("ObjectPooling");
        state.addComponent<ObjectPooling>();
        manager = buildAdvertManager(engine).get();
        auto& menuObject = engine.createObject("MenuHome");
        engine.dontDestroyOnLoad(menuObject);
        menu = &menuObject.addComponent<CountingMenu>();
        ObjectPooling::MenuHome = menu;
        ASSERT_GT(world.runUntil([&] { return !activated.empty() && loader->cgThis->alpha == 0.0f; }), 0);
        ObjectPooling::THIS->isReady = true;
        activated.clear();
        loader->sceneCur.clear();
    }

    bool logged(const std::string& line) const { return std::find(g_lines.begin(), g_lines.end(), line) != g_lines.end(); }
    // Game seconds at which `line` was logged, in order.
    static std::vector<double> timesOf(const std::string& line) {
        std::vector<double> times;
        for (std::size_t i = 0; i < g_lines.size(); ++i)
            if (g_lines[i] == line) times.push_back(g_lineTimes[i]);
        return times;
    }
    bool overlayOn() const { return manager->cgLoadingAds->alpha == 1.0f && manager->cgLoadingAds->blocksRaycasts; }
    bool overlayOff() const { return manager->cgLoadingAds->alpha == 0.0f && !manager->cgLoadingAds->blocksRaycasts; }

    // The player's tap on the card's close button.
    void tapClose() {
        auto* button = engine.find("btn_CloseAdvert")->getComponent<platform::Button>();
        ASSERT_TRUE(button->interactable);
        button->press();
        button->release(true);
    }
    void waitUntilReady(AdFormat format, const std::string& unit) {
        ASSERT_GT(world.runUntil([&] { return house.isReady(format, unit); }), 0);
    }
};

TEST_F(AdvertManagerTest, TakesTheAdvertSlotAndShowsTheBannerForTheRun) {
    boot(AdvertFault::Ok);
    EXPECT_EQ(ObjectPooling::adverts(), manager);
    EXPECT_TRUE(engine.isPersistent(manager->object()));
    EXPECT_TRUE(logged("Advert service initialised"));
    ASSERT_GT(world.runUntil([&] { return house.bannerVisible(); }), -1);
    EXPECT_TRUE(logged("Banner ad loaded"));
    EXPECT_TRUE(logged("Interstitial loaded"));
    EXPECT_TRUE(logged("Rewarded ad loaded"));
}

TEST_F(AdvertManagerTest, WithNothingLoadedTheTransitionRunsAtTheNextFrame) {
    boot(AdvertFault::NoFill);
    g_lines.clear();
    manager->ShowInterstitialAd(TYPE_INTER::REPLAYGAME);
    EXPECT_TRUE(logged("Ad not ready"));
    EXPECT_EQ(loader->sceneCur, "");
    EXPECT_EQ(manager->typeInterCur, TYPE_INTER::REPLAYGAME);
    engine.frame();
    EXPECT_EQ(loader->sceneCur, "GamePlay");
    EXPECT_EQ(manager->typeInterCur, TYPE_INTER::None);
    ASSERT_GT(world.runUntil([&] { return !activated.empty(); }), 0);
    EXPECT_EQ(activated, std::vector<std::string>{"GamePlay"});
}

TEST_F(AdvertManagerTest, OfTwoRequestsBeforeTheFirstActionRanOnlyTheSecondRuns) {
    boot(AdvertFault::NoFill);
    manager->ShowInterstitialAd(TYPE_INTER::REPLAYGAME);
    manager->ShowInterstitialAd(TYPE_INTER::BACKHOME);
    engine.frame();
    EXPECT_EQ(loader->sceneCur, "Home");
    world.frames(120);
    EXPECT_EQ(activated, std::vector<std::string>{"Home"});
}

TEST_F(AdvertManagerTest, AnInterstitialWithoutPurposeLeavesTheGameWhereItIs) {
    boot(AdvertFault::NoFill);
    manager->ShowInterstitialAd(TYPE_INTER::None);
    world.frames(120);
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(loader->sceneCur, "");
}

TEST_F(AdvertManagerTest, AShownInterstitialRunsItsTransitionOneFrameAfterItCloses) {
    boot(AdvertFault::Ok);
    waitUntilReady(AdFormat::Interstitial, manager->account.InterstitialAdUnitId);
    manager->ShowInterstitialAd(TYPE_INTER::BACKHOME);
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
    EXPECT_TRUE(world.runUntil([&] { return house.isReady(AdFormat::Interstitial, manager->account.InterstitialAdUnitId); }) > 0)
        << "the next interstitial is loaded after the close";
}

TEST_F(AdvertManagerTest, AnInterstitialThatFailsToDisplayStillLeadsOn) {
    boot(AdvertFault::FailDisplay);
    waitUntilReady(AdFormat::Interstitial, manager->account.InterstitialAdUnitId);
    manager->ShowInterstitialAd(TYPE_INTER::BACKHOME);
    engine.frame();
    EXPECT_TRUE(logged("Interstitial failed to display with error code: -302"));
    EXPECT_EQ(loader->sceneCur, "");
    engine.frame();
    EXPECT_EQ(loader->sceneCur, "Home");
}

TEST_F(AdvertManagerTest, ARewardedRequestWithoutANetworkTellsThePlayerAtOnce) {
    boot(AdvertFault::Offline);
    manager->ShowRewardedAd(TYPE_REWARD::PlayOneTime);
    EXPECT_TRUE(logged("Error. Check internet connection!"));
    EXPECT_TRUE(manager->popupNoInternet->isOpen());
    EXPECT_FALSE(manager->popupNotAvaiableVideo->isOpen());
    EXPECT_TRUE(overlayOff());
    world.frames(300);
    EXPECT_EQ(menu->starts, 0);
    EXPECT_FALSE(house.showing());
}

TEST_F(AdvertManagerTest, WithNoFillTheWaitRunsThreeSecondsOfFixedStepsThenSaysNoVideo) {
    boot(AdvertFault::NoFill);
    manager->ShowRewardedAd(TYPE_REWARD::PlayOneTime);
    EXPECT_TRUE(overlayOn());
    const int frames = world.runUntil([&] { return manager->popupNotAvaiableVideo->isOpen(); });
    // 3.0 s in fixed steps of 0.02 s, one per frame; float rounding may add one.
    EXPECT_GE(frames, 150);
    EXPECT_LE(frames, 151);
    EXPECT_TRUE(overlayOff());
    EXPECT_FALSE(manager->popupNoInternet->isOpen());
    EXPECT_EQ(menu->starts, 0);
}

TEST_F(AdvertManagerTest, TheWaitIsCountedInFramesWhateverTheTimeScale) {
    boot(AdvertFault::NoFill);
    engine.time().timeScale = 0.0f; // the fail popup freezes the game
    manager->ShowRewardedAd(TYPE_REWARD::SkipSong);
    const int frames = world.runUntil([&] { return manager->popupNotAvaiableVideo->isOpen(); });
    EXPECT_GE(frames, 150);
    EXPECT_LE(frames, 151);
}

TEST_F(AdvertManagerTest, AnAdvertThatArrivesDuringTheWaitIsShownAsTheOverlayGoes) {
    boot(AdvertFault::NoFill);
    ASSERT_GT(manager->rewardedRetryAttempt, 0);
    house.setFault(AdvertFault::Ok); // the next retry fills
    manager->ShowRewardedAd(TYPE_REWARD::PlayOneTime);
    ASSERT_GT(world.runUntil([&] { return house.showing().has_value(); }, 200), 0);
    EXPECT_EQ(house.showing(), AdFormat::Rewarded);
    EXPECT_TRUE(overlayOff());
    EXPECT_FALSE(manager->popupNotAvaiableVideo->isOpen());
}

TEST_F(AdvertManagerTest, OnlyARewardedAdvertWatchedToItsEndGrantsItsReward) {
    boot(AdvertFault::Ok);
    const std::string unit = manager->account.RewardedAdUnitId;
    waitUntilReady(AdFormat::Rewarded, unit);

    manager->ShowRewardedAd(TYPE_REWARD::PlayOneTime);
    EXPECT_TRUE(overlayOff()) << "a ready advert shows without the wait";
    world.frames(60);
    tapClose(); // skipped
    world.frames(2);
    EXPECT_EQ(menu->starts, 0);
    EXPECT_EQ(manager->typeRewarCur, TYPE_REWARD::PlayOneTime) << "a skipped advert leaves its purpose";
    EXPECT_TRUE(logged("Rewarded ad dismissed"));

    waitUntilReady(AdFormat::Rewarded, unit);
    manager->ShowRewardedAd(TYPE_REWARD::PlayOneTime);
    ASSERT_GT(world.runUntil([&] { return house.cardState().rewardEarned; }), 0);
    engine.frame();
    EXPECT_TRUE(logged("Rewarded ad received reward"));
    EXPECT_EQ(menu->starts, 1);
    EXPECT_EQ(manager->typeRewarCur, TYPE_REWARD::None);
    tapClose();
    world.frames(2);
    EXPECT_EQ(menu->starts, 1);
}

TEST_F(AdvertManagerTest, ARewardWhosePurposeHasNoHandlerOnlyClearsThePurpose) {
    boot(AdvertFault::Ok);
    for (TYPE_REWARD purpose : {TYPE_REWARD::None, TYPE_REWARD::UnlockSong, TYPE_REWARD::ContinuePlay,
                                TYPE_REWARD::UnlockStory_Mode2, TYPE_REWARD::Get100Coin, TYPE_REWARD::UnlockStory,
                                TYPE_REWARD::X5Coin, TYPE_REWARD::SkipSong}) {
        SCOPED_TRACE(static_cast<int>(purpose));
        manager->typeRewarCur = purpose;
        manager->OnRewardedAdReceivedRewardEvent(manager->account.RewardedAdUnitId, {}, {});
        EXPECT_EQ(manager->typeRewarCur, TYPE_REWARD::None);
    }
    world.frames(2);
    EXPECT_EQ(menu->starts, 0);
    EXPECT_TRUE(activated.empty()) << "no shop, story panel or gameplay scene: those rewards reach nothing";
}

TEST_F(AdvertManagerTest, FailedLoadsAreRetriedAfterADoublingDelayThatStopsAt64Seconds) {
    boot(AdvertFault::NoFill);
    const float load = house.settings().loadSeconds;
    const std::string failed = "Interstitial failed to load with error code: 204";
    ASSERT_GT(world.runUntil([&] { return timesOf(failed).size() == 8; }, 60 * 200), 0);
    const auto times = timesOf(failed);
    EXPECT_EQ(manager->interstitialRetryAttempt, 8);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(times[i + 1] - times[i] - load, expected[i], 1.5 / 60.0);
    }
    EXPECT_TRUE(logged("Rewarded ad failed to load with error code: 204"));
    EXPECT_TRUE(logged("Banner ad failed to load with error code: 204"));
}

TEST_F(AdvertManagerTest, ALoadThatFillsStartsTheBackOffAgainFromTwoSeconds) {
    boot(AdvertFault::NoFill);
    const std::string failed = "Interstitial failed to load with error code: 204";
    ASSERT_GT(world.runUntil([&] { return manager->interstitialRetryAttempt == 3; }, 60 * 20), 0);
    house.setFault(AdvertFault::Ok);
    ASSERT_GT(world.runUntil([&] { return manager->interstitialRetryAttempt == 0; }, 60 * 20), 0);
    house.setFault(AdvertFault::FailDisplay);
    manager->ShowInterstitialAd(TYPE_INTER::None); // the failed display reloads
    house.setFault(AdvertFault::NoFill);
    g_lines.clear();
    g_lineTimes.clear();
    ASSERT_GT(world.runUntil([&] { return timesOf(failed).size() == 2; }, 60 * 20), 0);
    const auto times = timesOf(failed);
    EXPECT_EQ(manager->interstitialRetryAttempt, 2);
    EXPECT_NEAR(times[1] - times[0] - house.settings().loadSeconds, 2.0, 1.5 / 60.0);
}

} // namespace
