// The house advert service: loads that end after their delay in an event,
// faults that shape those outcomes, and a card that earns a reward only when
// watched to its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/ads/HouseAdvertService.h"
#include "platform/engine/Engine.h"

namespace {

using platform::AdFormat;
using platform::AdvertFault;

constexpr const char* KEY =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_abcdefghijklmnopqrstuv";
constexpr const char* UNIT = "0123456789abcdef";

// Loads take 0.5 s, an interstitial can be closed after 1 s, a rewarded one
// runs 2 s; no frequency cap, so interstitials may follow one another.
constexpr const char* SETTINGS =
    R"({"house": {"loadSeconds": 0.5, "interstitialSeconds": 1.0, "rewardedSeconds": 2.0,
    "bannerRefreshSeconds": 5.0, "interstitialCapSeconds": 0, "adverts": [
      {"title": "One", "tagline": "first", "banner": "first banner"},
      {"title": "Two", "tagline": "second", "banner": "second banner"}]}})";

// The adverts' shared set-up. Member order matters: `install` needs both the engine and the
// settings file in `folder`, so those two are built first and outlive the reference. Every
// recorded handler appends to `events`, and the tests compare that log, so its order is the order
// of delivery.
struct HouseAdvertServiceTest : ::testing::Test {
    TempFolder folder;
    platform::Engine engine;
    platform::HouseAdvertService& house =
        platform::HouseAdvertService::install(engine, folder.write("ads.json", SETTINGS));
    std::vector<std::string> events;

    void SetUp() override {
        // Two alphabets, ten digits, two signs and 22 more letters make 86, so an edit that
        // changes the key's length stops the build.
        static_assert(std::char_traits<char>::length(KEY) == 86);
        house.setInitializedHandler(
            [this](const platform::AdServiceConfiguration&) { events.push_back("initialised"); });
        // Only these two formats are recorded from the start; a test of another format registers
        // its own handlers.
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
            house.setEvents(format, recorder());
    }

    // Builds handlers that write each event as one short line, with the error code as a number, so
    // a whole sequence can be compared as strings. They capture `this` and must not be called
    // after the fixture is gone.
    platform::FullScreenAdEvents recorder() {
        platform::FullScreenAdEvents handlers;
        handlers.onLoaded = [this](const std::string&, const platform::AdInfo&) {
            events.push_back("loaded");
        };
        handlers.onLoadFailed = [this](const std::string&, const platform::AdErrorInfo& e) {
            events.push_back("load failed " + std::to_string(static_cast<int>(e.code)));
        };
        handlers.onDisplayFailed = [this](const std::string&, const platform::AdErrorInfo& e,
                                          const platform::AdInfo&) {
            events.push_back("display failed " + std::to_string(static_cast<int>(e.code)));
        };
        handlers.onDisplayed = [this](const std::string&, const platform::AdInfo& info) {
            events.push_back("displayed " + info.creativeIdentifier);
        };
        handlers.onHidden = [this](const std::string&, const platform::AdInfo&) {
            events.push_back("hidden");
        };
        handlers.onReceivedReward = [this](const std::string&, const platform::AdReward&,
                                           const platform::AdInfo&) { events.push_back("reward"); };
        return handlers;
    }

    // Sets the key before initialising, then runs one frame so that "initialised" is delivered. A
    // test that compares the whole log must expect that entry or clear it first.
    void start() {
        house.setSdkKey(KEY);
        house.initialize();
        frames(1);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.frame();
    }
    // Loads one advert and runs until its outcome is known.
    void loadOne(AdFormat format) {
        house.load(format, UNIT);
        // The 0.5 s load is 30 frames of 1/60 s, so 31 frames run just past it.
        frames(31);
    }
};

// All the cases run on one service, so each must leave no advert loaded or showing for the next.
TEST_F(HouseAdvertServiceTest, EachFaultShapesTheFirstLoadAndTheFirstShow) {
    struct Case {
        AdvertFault fault;
        const char* load;
        const char* show; // nullptr when nothing loaded to show
    };
    const Case cases[] = {
        {AdvertFault::Ok, "loaded", "displayed One"},
        {AdvertFault::NoFill, "load failed 204", nullptr},
        {AdvertFault::Offline, "load failed -100", nullptr},
        {AdvertFault::FailDisplay, "loaded", "display failed -302"},
        {AdvertFault::Flaky, "load failed -101", nullptr},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        house.setFault(c.fault);
        // Drops "initialised" in the first case and what the previous case left in the later ones.
        events.clear();
        loadOne(AdFormat::Interstitial);
        ASSERT_EQ(events, std::vector<std::string>{c.load});
        EXPECT_EQ(house.isReady(AdFormat::Interstitial, UNIT), c.show != nullptr);
        // Only the offline fault also makes the engine's network report that it cannot be reached.
        EXPECT_EQ(engine.network().reachability() == platform::Reachability::NotReachable,
                  c.fault == AdvertFault::Offline);
        if (c.show == nullptr)
            continue;
        events.clear();
        house.show(AdFormat::Interstitial, UNIT);
        frames(1);
        ASSERT_FALSE(events.empty());
        // Only the first event is compared, as it alone tells whether the card came up or failed.
        EXPECT_EQ(events.front(), c.show);
        EXPECT_FALSE(house.isReady(AdFormat::Interstitial, UNIT)) << "a shown advert is used up";
        // With the frame above this makes 61 since the show, past the 1 s countdown, so the card
        // can be closed. The last frame delivers the closing events before the next case clears
        // the log.
        frames(60);
        house.closeCard();
        frames(1);
    }
}

// The first load fails and the second succeeds. The log is not cleared, so "initialised" stands
// before them.
TEST_F(HouseAdvertServiceTest, AFlakyServiceFillsEveryOtherLoad) {
    house.setFault(AdvertFault::Flaky);
    start();
    loadOne(AdFormat::Rewarded);
    loadOne(AdFormat::Rewarded);
    EXPECT_EQ(events, (std::vector<std::string>{"initialised", "load failed -101", "loaded"}));
}

TEST_F(HouseAdvertServiceTest, EventsArriveInALaterFrameNeverDuringTheCall) {
    start();
    events.clear();
    // Nothing was loaded, so this show must fail, but the log stays empty until a frame runs.
    house.show(AdFormat::Interstitial, UNIT);
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"display failed -300"});
}

TEST_F(HouseAdvertServiceTest, AnInterstitialClosesOnlyAfterItsCountdown) {
    start();
    loadOne(AdFormat::Interstitial);
    house.show(AdFormat::Interstitial, UNIT);
    // 30 frames are 0.5 s of the 1 s countdown, so the close below is ignored and the card stays
    // up.
    frames(30);
    EXPECT_FALSE(house.cardState().closable);
    house.closeCard();
    frames(1);
    EXPECT_EQ(house.showing(), AdFormat::Interstitial);
    // 30 + 1 + 30 = 61 frames since the show, just over 1 s.
    frames(30);
    EXPECT_TRUE(house.cardState().closable);
    events.clear();
    house.closeCard();
    // The card is gone as soon as `closeCard` returns, while its "hidden" event waits for the next
    // frame.
    EXPECT_FALSE(house.showing());
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"hidden"});
}

TEST_F(HouseAdvertServiceTest, ARewardedAdvertRewardsOnlyWhenWatchedToItsEnd) {
    start();
    loadOne(AdFormat::Rewarded);
    house.show(AdFormat::Rewarded, UNIT);
    // 60 of the 120 frames the 2 s advert runs: it may be closed here, but no reward is earned.
    frames(60);
    house.closeCard(); // skipped half-way
    frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), 0);
    EXPECT_EQ(events.back(), "hidden");

    loadOne(AdFormat::Rewarded);
    events.clear();
    house.show(AdFormat::Rewarded, UNIT);
    // 122 frames pass the 2 s end. The reward is then earned with the card still up, and its event
    // comes before "hidden".
    frames(122);
    EXPECT_TRUE(house.cardState().rewardEarned);
    house.closeCard();
    frames(1);
    // The skipped show used the first advert, so this one shows the second.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed Two", "reward", "hidden"}));
}

// With the viewer on, no test code calls `closeCard`. The card is still up after 119 frames, just
// short of 2 s, and has closed itself by frame 122.
TEST_F(HouseAdvertServiceTest, TheViewerWatchesEachAdvertToItsEndAndClosesIt) {
    house.setViewer(true);
    start();
    loadOne(AdFormat::Rewarded);
    events.clear();
    house.show(AdFormat::Rewarded, UNIT);
    frames(119);
    EXPECT_EQ(house.showing(), AdFormat::Rewarded);
    frames(3);
    EXPECT_FALSE(house.showing());
    EXPECT_EQ(events, (std::vector<std::string>{"displayed One", "reward", "hidden"}));
}

TEST_F(HouseAdvertServiceTest, WithoutAWellFormedKeyTheServiceNeverStarts) {
    house.setSdkKey("not-a-key");
    house.initialize();
    loadOne(AdFormat::Interstitial);
    // The log is never cleared here, so the exact match also proves that "initialised" did not
    // arrive.
    EXPECT_EQ(events, std::vector<std::string>{"load failed -201"});
}

TEST_F(HouseAdvertServiceTest, AUnitOutsideTheAccountFailsToLoad) {
    start();
    events.clear();
    house.load(AdFormat::RewardedInterstitial, "ENTER_REWARD_INTER_AD_UNIT_ID_HERE");
    // Handlers set after the load call still hear its outcome, because it is delivered in a later
    // frame. One frame is enough, so this failure does not wait out the 0.5 s load delay.
    house.setEvents(AdFormat::RewardedInterstitial, recorder());
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"load failed -200"});
}

TEST_F(HouseAdvertServiceTest, TheBannerShowsOnceLoadedAndRefreshesItself) {
    start();
    int loads = 0;
    platform::AdViewEvents banner;
    banner.onLoaded = [&](const std::string&, const platform::AdInfo&) { ++loads; };
    house.setEvents(platform::AdViewFormat::Banner, banner);
    house.createView(platform::AdViewFormat::Banner, UNIT, platform::AdViewPosition::BottomCenter);
    house.showView(platform::AdViewFormat::Banner, UNIT);
    // Asked to show before its load has ended, the banner stays hidden and appears by itself once
    // loaded.
    EXPECT_FALSE(house.bannerVisible());
    frames(31);
    EXPECT_TRUE(house.bannerVisible());
    EXPECT_EQ(loads, 1);
    // 300 frames are the 5 s refresh period, so exactly one more load has arrived by frame 331.
    frames(300);
    EXPECT_EQ(loads, 2);
    house.hideView(platform::AdViewFormat::Banner, UNIT);
    EXPECT_FALSE(house.bannerVisible());
}

} // namespace
