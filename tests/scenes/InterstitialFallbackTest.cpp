// With no advert manager, interstitials still lead where they should, one
// frame later, and rewarded adverts grant nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdvertFallback.h"
#include "ads/AdvertRequests.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Templates.h"
#include "scenes/TemplatesUi.h"
#include "state/ObjectPooling.h"
#include "ui/GameWorld.h"
#include "ui/Loading.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupNotLoadVideo.h"

namespace {

struct InterstitialFallbackTest : ::testing::Test {
    GameWorld world;
    platform::Engine& engine = world.engine;
    Loading* loader = nullptr;
    AdvertFallback* fallback = nullptr;
    std::vector<std::string> activated;

    // The scenes are replaced by recorders: entering one only appends its name to activated, so a
    // test can read which scenes were entered and in what order.
    void SetUp() override {
        for (const char* scene : {"Home", "GamePlay"}) {
            // The name is copied into the callback, which runs long after the loop variable is
            // gone.
            engine.scenes().registerScene(scene, [this, name = std::string(scene)](platform::Engine&) {
                activated.push_back(name);
            });
        }
        loader = buildLoadingOverlay(engine).get();
        auto& state = engine.createObject("ObjectPooling");
        state.addComponent<ObjectPooling>();
        fallback = &state.addComponent<AdvertFallback>();
        auto& canvas = ui_kit::canvas(engine, "Adverts", 900);
        // Lives for the whole run, as the boot scene's advert canvas does.
        engine.dontDestroyOnLoad(canvas);
        fallback->popupNoInternet = buildNoInternetPopup(engine, canvas);
        fallback->popupNotAvaiableVideo = buildNotLoadVideoPopup(engine, canvas);
        // A first scene is entered without any test asking for it. Set-up waits until that has
        // been recorded and the overlay has faded.
        ASSERT_GT(world.runUntil([&] { return !activated.empty() && loader->cgThis->alpha == 0.0f; }), 0);
        ObjectPooling::THIS->isReady = true;
        // Dropping the start-up entry leaves just the transitions a test causes itself; otherwise
        // the comparisons with a single "Home" would fail.
        activated.clear();
    }
};

TEST_F(InterstitialFallbackTest, TakesTheAdvertSlotWhileNoManagerHoldsIt) {
    EXPECT_EQ(ObjectPooling::advertManager.get(), fallback);
}

// The request is first merely held in typeInterCur. The next frame takes it, sets the field back
// to None and hands the loader its target, so sceneCur goes from empty to "Home". The scene itself
// is entered some frames later, hence the second wait.
TEST_F(InterstitialFallbackTest, RunsTheTransitionExactlyOneFrameLater) {
    AdvertRequests::ShowInterstitialAd(TYPE_INTER::BACKHOME);
    EXPECT_EQ(loader->sceneCur, "");
    EXPECT_EQ(fallback->typeInterCur, TYPE_INTER::BACKHOME);

    engine.frame();
    EXPECT_EQ(loader->sceneCur, "Home");
    EXPECT_EQ(fallback->typeInterCur, TYPE_INTER::None);
    ASSERT_GT(world.runUntil([&] { return !activated.empty(); }), 0);
    EXPECT_EQ(activated, std::vector<std::string>{"Home"});
}

// typeInterCur holds one purpose, so BACKHOME replaces REPLAYGAME before the frame acts on it. The
// 120 frames leave time for a wrongly kept first request to show up as a second entry.
TEST_F(InterstitialFallbackTest, OfTwoRequestsBeforeTheFrameOnlyTheSecondRuns) {
    AdvertRequests::ShowInterstitialAd(TYPE_INTER::REPLAYGAME);
    AdvertRequests::ShowInterstitialAd(TYPE_INTER::BACKHOME);
    engine.frame();
    EXPECT_EQ(loader->sceneCur, "Home");
    world.frames(120);
    EXPECT_EQ(activated, std::vector<std::string>{"Home"});
}

TEST_F(InterstitialFallbackTest, AnInterstitialWithoutPurposeDoesNothing) {
    AdvertRequests::ShowInterstitialAd(TYPE_INTER::None);
    world.frames(120);
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(loader->sceneCur, "");
}

// The reason shown depends on the network: with no override the popup about the video opens, and
// with NotReachable the one about the internet. The first popup is closed by hand so that the
// later check can tell it was not opened again.
TEST_F(InterstitialFallbackTest, ARewardedRequestGrantsNothingAndSaysWhy) {
    AdvertRequests::ShowRewardedAd(TYPE_REWARD::X5Coin);
    EXPECT_TRUE(fallback->popupNotAvaiableVideo->isOpen());
    EXPECT_FALSE(fallback->popupNoInternet->isOpen());
    fallback->popupNotAvaiableVideo->CloseUI();

    engine.network().setOverride(platform::Reachability::NotReachable);
    AdvertRequests::ShowRewardedAd(TYPE_REWARD::SkipSong);
    EXPECT_TRUE(fallback->popupNoInternet->isOpen());
    EXPECT_FALSE(fallback->popupNotAvaiableVideo->isOpen());
    // A granted SkipSong could show itself as a scene change, so some frames pass before the list
    // is checked.
    world.frames(60);
    EXPECT_TRUE(activated.empty());
}

} // namespace
