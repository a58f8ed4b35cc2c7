// Whole-game runs through adverts: no advert fault ever blocks a transition,
// an interstitial's transition follows its close by one frame, and the two
// rewards of the result popups do what they promise once watched. The house
// service holds interstitials back under its frequency cap.
#include "FindPopup.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "GameRun.h"
#include "ads/AdvertManager.h"
#include "app/GameSession.h"
#include "gameplay/GameManger.h"
#include "platform/ads/HouseAdvertService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/AdvertRequests.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/Loading.h"
#include "ui/MenuHome.h"
#include "ui/PanelOptions.h"
#include "ui/PopupNoInternet.h"
#include "ui/Popup_Conversation.h"
#include "ui/Popup_FailGame.h"
#include "ui/Popup_PauseGame.h"
#include "ui/Popup_WinGame.h"
#include "ui/UI_FreePlay.h"
#include "ui/UI_MusicManager.h"

namespace {

using platform::AdFormat;

// The game in this process, as the binary runs it headless.
struct InProcessGame {
    // Declared first so it is destroyed last: members go in reverse order, so the session ends
    // before the engine it was built on, and the folder outlives both.
    TempDataDir dir;
    platform::Engine engine{config()};
    std::unique_ptr<GameSession> session;
    // A plain pointer found through the engine once the session exists; this struct never deletes
    // it.
    platform::HouseAdvertService* house = nullptr;

    // As the binary's headless runs: decoding on the main thread, so every run is the same.
    static platform::EngineConfig config() {
        platform::EngineConfig settings;
        settings.decodeOnWorker = false;
        return settings;
    }

    // Takes the options by value and overrides two of them, so whatever a test passes, the game
    // runs headless and keeps its data in this object's own folder.
    explicit InProcessGame(CommandLine options) {
        options.headless = true;
        options.dataDir = dir.path().string();
        session = std::make_unique<GameSession>(engine, options);
        house = platform::HouseAdvertService::find(engine);
    }
    // Runs frames until `done` holds; false after `seconds` of frames. The
    // player reads the story dialogues through, a tap per finished line.
    bool runUntil(const std::function<bool()>& done, double seconds = 600) {
        // Time is counted in frames, 60 to a second, not by the clock: 600 seconds are 36000
        // frames and 0.1 seconds are 6.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (auto* dialogue = Popup_Conversation::THIS.get();
                dialogue != nullptr && dialogue->isWaitingForTap())
                dialogue->NextConversationStart();
            // `done` is asked only after a frame has run, so a wait moves the game on by at least
            // one frame even if the condition already held. Passing a predicate that returns false
            // turns the call into a plain wait of `seconds`.
            engine.frame();
            if (done())
                return true;
        }
        return false;
    }
    // The cast result is dereferenced directly, so the pool's manager must exist and be an
    // AdvertManager when this is called.
    AdvertManager& adverts() const {
        return *dynamic_cast<AdvertManager*>(ObjectPooling::advertManager.get());
    }
    ObjectPooling& pool() const { return *ObjectPooling::THIS; }
    // Needs both a live GameManger and an open popup, so a popup found while no song is loaded
    // does not count as a result.
    bool winPopupOpen() const {
        auto* popup = findPopup<Popup_WinGame>(engine);
        return GameManger::THIS && popup != nullptr && popup->isOpen();
    }
    bool failPopupOpen() const {
        auto* popup = findPopup<Popup_FailGame>(engine);
        return GameManger::THIS && popup != nullptr && popup->isOpen();
    }
    // The scene name alone is not enough: Home counts as reached only once the loading overlay's
    // alpha is exactly 0, so a test goes on with the menu uncovered.
    bool atHome() {
        auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
        return engine.scenes().activeSceneName() == "Home" && loader != nullptr &&
               loader->cgThis->alpha == 0.0f;
    }
    // The player waits for the card's close button and taps it.
    void closeCard() {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with its next line.
        ASSERT_TRUE(house->showing().has_value());
        ASSERT_TRUE(runUntil([&] { return house->cardState().closable; }, 10));
        auto* button = engine.find("btn_CloseAdvert")->getComponent<platform::Button>();
        // No frame is run after the tap. The caller steps the frames itself, which is how the
        // story test can look at the game one and two frames after the close.
        button->press();
        button->release(true);
    }
};

// Plays the first built-in song. Difficulty 1 is the easy one, whose win is worth the 20 coins
// that the coin test counts on.
CommandLine freePlay(const std::string& ads, bool autoplay) {
    CommandLine options;
    options.play = builtInSongs().front();
    options.difficulty = 1;
    options.autoplay = autoplay;
    options.ads = ads;
    return options;
}

// Story 5 has three songs, so there is a second one, `listMusics[1]`, to move on to. With
// `autoplay` false nobody plays and the first song ends in the fail popup.
CommandLine story(const std::string& ads, bool autoplay) {
    CommandLine options;
    options.story = 5;
    options.autoplay = autoplay;
    options.ads = ads;
    return options;
}

// The parameter is the text given to `--ads`. Two tests over five modes make ten runs.
struct EveryAdvertMode : ::testing::TestWithParam<const char*> {};

TEST_P(EveryAdvertMode, AStoryRunPlaysThroughItsAdvertsToTheEnd) {
    TempDataDir dir;
    const GameRun run = runGame(dir, {"--story", "5", "--autoplay", "--ads", GetParam()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.report.is_object()) << run.output;
    EXPECT_EQ(run.report["result"], "win") << run.report.dump(2);
    ASSERT_EQ(run.report["songs"].size(), 3u) << run.report.dump(2);
    // Three songs but one popup: the songs in between lead straight to the next, and only the end
    // of the story opens the win popup.
    EXPECT_EQ(run.report["winPopups"], 1);
}

TEST_P(EveryAdvertMode, ReplayAndHomeLeadWhereTheyShould) {
    InProcessGame game(freePlay(GetParam(), true));
    ASSERT_TRUE(game.runUntil([&] { return game.winPopupOpen(); }));
    // The reference turns false once its GameManger is gone. Waiting for `!first` together with a
    // new `THIS` shows that the old song was torn down and another took its place; `THIS` alone
    // would already hold before the reload.
    const platform::Ref<GameManger> first = GameManger::THIS;
    findPopup<Popup_WinGame>(game.engine)->Button_Replay();
    ASSERT_TRUE(game.runUntil([&] { return !first && GameManger::THIS; }, 30));
    ASSERT_TRUE(game.runUntil([&] { return game.winPopupOpen(); }));
    findPopup<Popup_WinGame>(game.engine)->Button_Home();
    EXPECT_TRUE(game.runUntil([&] { return game.atHome(); }, 30));
}

TEST(AdvertRunTest, NextAfterAFreePlayWinPlaysAgainInsteadOfHanging) {
    InProcessGame game(freePlay("nofill", true));
    ASSERT_TRUE(game.runUntil([&] { return game.winPopupOpen(); }));
    const platform::Ref<GameManger> first = GameManger::THIS;
    // Copied now, because `first` can no longer be read once the old song has been torn down.
    const ID_MUSIC played = first->progress().idCur;
    findPopup<Popup_WinGame>(game.engine)->Button_Next();
    // Waits for the Playing state, not just for a new GameManger, so a load that never gets as far
    // as the song fails after 30 seconds, or 1800 frames.
    ASSERT_TRUE(game.runUntil(
        [&] { return !first && GameManger::THIS && GameManger::THIS->state_Game == State_Game::Playing; },
        30));
    EXPECT_EQ(game.pool().iD_MUSIC, played);
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryAdvertMode,
                         ::testing::Values("ok", "nofill", "offline", "fail-display", "flaky"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may not hold a dash, so "fail-display" becomes
                             // "fail_display".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(AdvertRunTest, AStorySongGoesOnOneFrameAfterTheInterstitialCloses) {
    InProcessGame game(story("ok", true));
    // With the viewer set to false the test closes the card itself, so it knows the exact frame of
    // the tap. The tests that set it to true never tap a card's close button.
    game.house->setViewer(false);
    ASSERT_TRUE(game.runUntil([&] { return game.house->showing().has_value(); }));
    auto& adverts = game.adverts();
    // The type stays set while the card is up and marks the transition still owed: going on with
    // the story.
    EXPECT_EQ(adverts.typeInterCur, TYPE_INTER::CONTINUNEGAME);
    const ID_MUSIC first = game.pool().iD_MUSIC;
    ASSERT_EQ(first, game.pool().listMusics.front());

    game.closeCard();
    game.engine.frame(); // the close is reported
    EXPECT_EQ(game.pool().iD_MUSIC, first);
    EXPECT_EQ(adverts.typeInterCur, TYPE_INTER::CONTINUNEGAME);
    // The second frame after the tap runs the transition: the pool moves from `listMusics[0]` to
    // `listMusics[1]` and the pending type is cleared. Had both happened in the first frame, the
    // two checks above would fail.
    game.engine.frame();
    EXPECT_EQ(game.pool().iD_MUSIC, game.pool().listMusics[1]) << "Win moved the story on";
    EXPECT_EQ(adverts.typeInterCur, TYPE_INTER::None);
}

TEST(AdvertRunTest, FiveTimesTheCoinsIsCreditedOnceTheAdvertIsWatched) {
    InProcessGame game(freePlay("ok", true));
    game.house->setViewer(false);
    ASSERT_TRUE(game.runUntil([&] { return game.winPopupOpen(); }));
    game.closeCard(); // the interstitial that follows every result
    auto& popup = *findPopup<Popup_WinGame>(game.engine);
    // Read before the claim, since the expected sums below are worked out from it: 20 coins won
    // make 100 after the advert.
    const int won = popup.coinToClaim();
    ASSERT_EQ(won, 20) << "free play on easy";
    auto& prefs = game.engine.prefs();
    const int before = prefs.getInt("COIN", 0);

    // The rewarded advert may still be loading when the popup opens, so the button is pressed only
    // once the service calls it ready, within 5 seconds or 300 frames.
    ASSERT_TRUE(game.runUntil(
        [&] { return game.house->isReady(AdFormat::Rewarded, game.adverts().account.RewardedAdUnitId); }, 5));
    game.engine.find("btn_Claim_x5")->getComponent<platform::Button>()->press();
    game.engine.find("btn_Claim_x5")->getComponent<platform::Button>()->release(true);
    // No frame lies between the tap and this check: the release itself must bring up the rewarded
    // card.
    ASSERT_EQ(game.house->showing(), AdFormat::Rewarded);
    // Stops within the last tenth of a second of the countdown, the latest moment at which the
    // coins must still be unpaid.
    ASSERT_TRUE(game.runUntil([&] { return game.house->cardState().secondsLeft < 0.1f; }, 10));
    EXPECT_EQ(prefs.getInt("COIN", 0), before) << "nothing until the advert has run to its end";
    ASSERT_TRUE(game.runUntil([&] { return game.house->cardState().rewardEarned; }, 1));
    // The advert pays 100 in all, not 100 on top of the 20 won. The coins arrive when the reward
    // is earned, while the card is still open.
    EXPECT_EQ(prefs.getInt("COIN", 0), before + 5 * won);
    EXPECT_EQ(popup.txtCoinClaim->text, "+" + std::to_string(5 * won));
    game.closeCard();
    EXPECT_TRUE(game.runUntil([&] { return game.atHome(); }, 30));
}

TEST(AdvertRunTest, SkippingAFailedStorySongStartsTheNextSong) {
    InProcessGame game(story("ok", false));
    game.house->setViewer(true);
    ASSERT_TRUE(game.runUntil([&] { return game.failPopupOpen(); }));
    // Held to tell the failed song's GameManger from the next one, as in the replay test.
    const platform::Ref<GameManger> failed = GameManger::THIS;
    EXPECT_EQ(game.pool().iD_MUSIC, game.pool().listMusics.front());
    findPopup<Popup_FailGame>(game.engine)->Button_Skip();
    ASSERT_TRUE(game.runUntil([&] { return !failed && GameManger::THIS; }, 30));
    // Skipping moves on exactly one song, from the front of the list to index 1.
    EXPECT_EQ(game.pool().iD_MUSIC, game.pool().listMusics[1]);
}

TEST(AdvertRunTest, OfflineTheSkipButtonSaysSoAndGrantsNothing) {
    InProcessGame game(story("offline", false));
    game.house->setViewer(true);
    ASSERT_TRUE(game.runUntil([&] { return game.failPopupOpen(); }));
    const platform::Ref<GameManger> failed = GameManger::THIS;
    findPopup<Popup_FailGame>(game.engine)->Button_Skip();
    // Checked without running a frame: the notice must open from within the button call.
    EXPECT_TRUE(findPopup<PopupNoInternet>(game.engine)->isOpen());
    // Ten seconds, or 600 frames, give a late reward or transition time to show itself before the
    // checks that nothing changed.
    game.runUntil([] { return false; }, 10);
    ASSERT_TRUE(failed) << "still the failed song";
    EXPECT_EQ(game.pool().iD_MUSIC, game.pool().listMusics.front());
    EXPECT_TRUE(findPopup<Popup_FailGame>(game.engine)->isOpen());
}

// Asks for an interstitial and plays on `seconds`; counts the cards shown and
// the continuations run meanwhile.
struct CapTally {
    // Counts each appearance of a card once, however many frames it stays up.
    int cards = 0;
    // Goes up for a request that shows no card as well, so it can run ahead of `cards`.
    int continued = 0;
};

void askAndPlay(InProcessGame& game, CapTally& tally, double seconds) {
    // The continuation keeps a reference to the tally, which must therefore live until the
    // continuation has run.
    AdvertRequests::showInterstitial(TYPE_INTER::BACKHOME, [&tally] { ++tally.continued; });
    // Starts false, so a card that is already up in the first frame after the request is counted.
    bool showing = false;
    game.runUntil(
        [&] {
            // Only interstitials count; a card of another format reads as no card. A card seen in
            // frames 3 to 200 adds one, at frame 3, where `now` first differs from `showing`.
            const bool now = game.house->showing() == AdFormat::Interstitial;
            if (now && !showing)
                ++tally.cards;
            showing = now;
            return false;
        },
        seconds);
}

TEST(AdvertCapTest, TwoTransitionsTenSecondsApartShowOneInterstitial) {
    InProcessGame game(CommandLine{});
    game.house->setViewer(true);
    // Without this the rule for the first minute of a first launch would hold the first card back,
    // and the cap would not be what is measured.
    game.house->setFirstLaunch(false);
    game.runUntil([] { return false; }, 5);
    CapTally tally;
    // The requests come at 5, 15 and 55 seconds of play. The first shows a card, the second falls
    // 10 seconds after it and is capped, and the third, 50 seconds after the first, shows again.
    askAndPlay(game, tally, 10);
    askAndPlay(game, tally, 10);
    EXPECT_EQ(tally.cards, 1);
    EXPECT_EQ(tally.continued, 2) << "a capped interstitial goes on at once";
    // Past the cap the next one shows again.
    game.runUntil([] { return false; }, 30);
    askAndPlay(game, tally, 10);
    EXPECT_EQ(tally.cards, 2);
    EXPECT_EQ(tally.continued, 3);
}

TEST(AdvertCapTest, TheFirstMinuteOfTheFirstLaunchShowsNoInterstitial) {
    InProcessGame game(CommandLine{});
    game.house->setViewer(true);
    game.runUntil([] { return false; }, 5);
    const std::string rewardedInterstitial = game.adverts().account.RewardedInterstitialAdUnitId;
    // Loaded but not ready: the advert is there and is being held back, which a mere lack of
    // adverts would not show.
    ASSERT_TRUE(game.house->isLoaded(AdFormat::RewardedInterstitial));
    EXPECT_FALSE(game.house->isReady(AdFormat::RewardedInterstitial, rewardedInterstitial));
    CapTally tally;
    // The first launch is left switched on here. The requests come at 5 and 15 seconds, inside the
    // first minute, and the third at 65 seconds, just past it.
    askAndPlay(game, tally, 10);
    askAndPlay(game, tally, 50);
    EXPECT_EQ(tally.cards, 0);
    // Both held-back requests still ran their continuations, so no transition waits for the minute
    // to pass.
    EXPECT_EQ(tally.continued, 2);
    EXPECT_TRUE(game.house->isReady(AdFormat::RewardedInterstitial, rewardedInterstitial));
    askAndPlay(game, tally, 10);
    EXPECT_EQ(tally.cards, 1);
    EXPECT_EQ(tally.continued, 3);
}

// Presses a button as a tap would.
void tapButton(platform::Engine& engine, const std::string& name) {
    // The named object must exist and carry a Button, since neither lookup is checked before use.
    // As in `closeCard`, no frame is run after the tap.
    auto* button = engine.find(name)->getComponent<platform::Button>();
    button->press();
    button->release(true);
}

TEST(AdvertPlacesTest, ThePausePopupCarriesAMediumRectangleOnlyWhileItIsOpenAndUncovered) {
    InProcessGame game(freePlay("ok", true));
    ASSERT_TRUE(game.runUntil(
        [&] { return GameManger::THIS && GameManger::THIS->state_Game == State_Game::Playing; }, 30));
    // Two seconds into the song, so a rectangle that came up late during play would be caught as
    // well.
    game.runUntil([] { return false; }, 2);
    EXPECT_FALSE(game.house->mRecVisible());
    GameManger::THIS->Button_Pause();
    // Six frames are enough for the rectangle to follow a popup; the same wait is used after each
    // opening and closing below.
    game.runUntil([] { return false; }, 0.1);
    EXPECT_TRUE(game.house->mRecVisible());
    // The options opened from the pause cover it, advert and all: the card
    // would lie over their rows. Back on the pause, the card is back.
    findPopup<Popup_PauseGame>(game.engine)->Button_Options();
    game.runUntil([] { return false; }, 0.1);
    auto* options = findPopup<PanelOptions>(game.engine);
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isOpen());
    EXPECT_FALSE(game.house->mRecVisible());
    options->Button_Close();
    game.runUntil([] { return false; }, 0.1);
    EXPECT_TRUE(game.house->mRecVisible());
    findPopup<Popup_PauseGame>(game.engine)->Button_Continune();
    game.runUntil([] { return false; }, 0.1);
    EXPECT_FALSE(game.house->mRecVisible());

    // Leaving from the pause takes it down with the song.
    GameManger::THIS->Button_Pause();
    game.runUntil([] { return false; }, 0.1);
    ASSERT_TRUE(game.house->mRecVisible());
    findPopup<Popup_PauseGame>(game.engine)->Button_Home();
    ASSERT_TRUE(game.runUntil([&] { return game.atHome(); }, 30));
    EXPECT_FALSE(game.house->mRecVisible());
}

TEST(AdvertPlacesTest, LeavingALostSongMayShowARewardedInterstitialThatPaysShopCoinsOnlyWhenWatched) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        // Each pass starts a fresh game, so the reward of the watched run cannot leak into the
        // balance of the skipped one.
        InProcessGame game(story("ok", false));
        game.house->setViewer(false);
        game.house->setFirstLaunch(false);
        // The predicate does work of its own: it closes cards through the service as soon as they
        // can be closed. It holds only when the fail popup is open with no card over it, so the
        // next card seen is the one that leaving brings up.
        ASSERT_TRUE(game.runUntil([&] {
            if (game.house->showing() && game.house->cardState().closable)
                game.house->closeCard();
            return game.failPopupOpen() && !game.house->showing();
        }));
        ASSERT_TRUE(game.runUntil([&] { return game.house->isLoaded(AdFormat::RewardedInterstitial); }, 5));
        // The balance in memory and the saved text are both kept, because the reward has to reach
        // both.
        const float before = game.pool().m_dataUser.sumCoin;
        const std::string savedBefore = game.engine.prefs().getString("DATA_USER", "");

        findPopup<Popup_FailGame>(game.engine)->Button_Home();
        ASSERT_EQ(game.house->showing(), AdFormat::RewardedInterstitial);
        EXPECT_EQ(game.engine.find("txtPresents")->getComponent<platform::Text>()->text,
                  "WATCH IT ALL FOR 100 SHOP COINS");
        // The skipped pass does not wait for the reward. `closeCard` then taps as soon as the
        // close button works, which must be before the reward is earned for the balance to stay
        // the same.
        if (watched) {
            ASSERT_TRUE(game.runUntil([&] { return game.house->cardState().rewardEarned; }, 10));
        }
        game.engine.frame();
        game.closeCard();
        ASSERT_TRUE(game.runUntil([&] { return game.atHome(); }, 30));
        EXPECT_EQ(game.pool().m_dataUser.sumCoin, before + (watched ? 100.0f : 0.0f));
        // Checked in both directions: the saved text must change when the advert was watched and
        // must stay identical when it was skipped.
        EXPECT_EQ(game.engine.prefs().getString("DATA_USER", "") != savedBefore, watched)
            << "the new balance is saved";
    }
}

// Where an advert's song opens: the card's PLAY NOW and a tap on the banner
// both lead to the song's row in free play, over whatever panel was open.
struct PlayNowCase {
    // Used only to label failures.
    const char* name;
    // Picks the way in: true taps the banner, false the PLAY NOW button of an interstitial card.
    bool banner;
    // Written to the preferences of the songs from index 1 on before the advert appears; it
    // decides which caption the card must carry.
    bool songUnlocked;
};

TEST(AdvertPlacesTest, PlayNowAndTheBannerOpenTheAdvertisedSongInFreePlay) {
    const PlayNowCase cases[] = {
        {"card, locked song", false, false},
        {"card, unlocked song", false, true},
        {"banner", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommandLine options;
        // Starts with the shop panel open, so that there is something for free play to replace.
        options.open = "shop";
        InProcessGame game(options);
        game.house->setViewer(false);
        game.house->setFirstLaunch(false);
        ASSERT_TRUE(game.runUntil([&] { return game.atHome(); }, 30));
        auto* shop = findPopup<UI_MusicManager>(game.engine);
        ASSERT_TRUE(shop->isOpen());
        const int songs = static_cast<int>(game.pool().dataSong.listSong.size());
        // Sets them all, since it is not known beforehand which song will be advertised. Index 0
        // is left alone.
        for (int n = 1; n < songs; ++n)
            game.engine.prefs().setBool(ObjectTag::songKey(n), c.songUnlocked);

        std::string song;
        if (c.banner) {
            ASSERT_TRUE(game.runUntil([&] { return game.house->bannerVisible(); }, 30));
            // Read before the tap, while this advert is still the one on the banner.
            song = game.house->bannerAdvert()->song;
            tapButton(game.engine, "HouseAdvert_Banner");
        } else {
            ASSERT_TRUE(game.runUntil(
                [&] {
                    return game.house->isReady(AdFormat::Interstitial,
                                               game.adverts().account.InterstitialAdUnitId);
                },
                5));
            // No continuation is passed: nothing waits behind this card, so where the game goes
            // next is up to the tap.
            AdvertRequests::showInterstitial(TYPE_INTER::None);
            ASSERT_EQ(game.house->showing(), AdFormat::Interstitial);
            song = game.house->cardAdvert()->song;
            EXPECT_EQ(game.engine.find("txtPresents")->getComponent<platform::Text>()->text,
                      c.songUnlocked ? "PLAY IT IN FREE PLAY" : "NEW IN FREE PLAY");
            tapButton(game.engine, "btn_PlayNow");
            EXPECT_TRUE(game.runUntil([&] { return !game.house->showing(); }, 0.1))
                << "the card goes with the tap";
        }
        const int position = MenuHome::SongPosition(song);
        // Rows are counted from position 1, so a position below 1 would put the expected row above
        // the top of the list.
        ASSERT_GE(position, 1) << song;
        auto* freePlay = findPopup<UI_FreePlay>(game.engine);
        ASSERT_TRUE(game.runUntil([&] { return freePlay->isOpen(); }, 2));
        EXPECT_FALSE(shop->isOpen());
        EXPECT_EQ(game.pool().typeForPlaying, TypeForPlaying::FreePlay);
        auto& list = *BasicListAdapterSong::THIS;
        // Position 1 is at scroll 0, and position 3 is two row heights and two spacings down.
        const float row =
            static_cast<float>(position - 1) * (list.settings.rowHeight + list.settings.spacing);
        // Compared for equality, so the list has to come to rest exactly on the row, within 2
        // seconds.
        EXPECT_TRUE(game.runUntil([&] { return list.scrollPosition() == row; }, 2)) << "scrolled to " << song;
    }
}

TEST(AdvertPlacesTest, ABannerTappedDuringASongOpensItsSongOnceTheMenusAreBack) {
    InProcessGame game(freePlay("ok", true));
    ASSERT_TRUE(game.runUntil([&] { return game.house->bannerVisible() && GameManger::THIS; }, 30));
    // Kept from the moment of the tap, because the banner may carry another song by the time the
    // menus are back.
    const std::string song = game.house->bannerAdvert()->song;
    tapButton(game.engine, "HouseAdvert_Banner");
    // The win popup still has to come: the tap is remembered and must not break off the running
    // song.
    ASSERT_TRUE(game.runUntil([&] { return game.winPopupOpen(); }));
    findPopup<Popup_WinGame>(game.engine)->Button_Home();
    ASSERT_TRUE(game.runUntil([&] { return game.atHome(); }, 30));
    auto* freePlay = findPopup<UI_FreePlay>(game.engine);
    ASSERT_TRUE(game.runUntil([&] { return freePlay->isOpen(); }, 2));
    auto& list = *BasicListAdapterSong::THIS;
    const float row = static_cast<float>(MenuHome::SongPosition(song) - 1) *
                      (list.settings.rowHeight + list.settings.spacing);
    EXPECT_TRUE(game.runUntil([&] { return list.scrollPosition() == row; }, 2)) << "scrolled to " << song;
}

} // namespace
