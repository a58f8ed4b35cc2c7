/*
 * Drives coin unlocks, song selection and one-time plays against fake menu, advert and sound parts
 * that record what they are told. The fixture puts the fakes into the registry slots of
 * ObjectPooling, through which the game state reaches them. Advert callbacks are kept by the fake
 * and fired by hand, so a test can check separately what happens before and after an advert.
 */
#include "FakeRegistryParts.h"
#include "GameStateFixture.h"
#include "state/ObjectTag.h"

#include <gtest/gtest.h>

namespace {

class FreePlay : public GameStateFixture {
  protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        state = &startGame();
        menu = &engine().createObject("Home menu").addComponent<FakeHomeMenu>();
        adverts = &engine().createObject("Advert manager").addComponent<FakeAdverts>();
        sounds = &engine().createObject("Sound manager").addComponent<FakeSounds>();
        // The slots are static and so outlast a single test; each SetUp points them at this test's
        // own fakes.
        ObjectPooling::MenuHome = platform::Ref<platform::Component>(menu);
        ObjectPooling::advertManager = platform::Ref<platform::Component>(adverts);
        ObjectPooling::soundManager = platform::Ref<platform::Component>(sounds);
    }

    ObjectPooling* state = nullptr;
    FakeHomeMenu* menu = nullptr;
    FakeAdverts* adverts = nullptr;
    FakeSounds* sounds = nullptr;
};

} // namespace

TEST_F(FreePlay, CoinUnlockNeedsTwoHundredCoins) {
    struct Case {
        int coins;
        int coinsAfter;
        bool unlocked;
    };
    // The price is tried exactly (200 leaves 0), with change (250 leaves 50) and one coin short
    // (199 stays 199).
    for (const Case c : {Case{200, 0, true}, Case{250, 50, true}, Case{199, 199, false}, Case{0, 0, false}}) {
        SCOPED_TRACE("coins " + std::to_string(c.coins));
        prefs().setInt(ObjectTag::COIN, c.coins);
        prefs().deleteKey("SONG6");
        menu->calls.clear();
        // With -1 here, finding 6 afterwards proves that this very call set it.
        state->songSelectedToUnlock = -1;

        state->CoinUnLockSong(6);

        EXPECT_EQ(state->songSelectedToUnlock, 6) << "set even when the coins do not suffice";
        EXPECT_EQ(prefs().getInt(ObjectTag::COIN), c.coinsAfter);
        EXPECT_EQ(prefs().getBool("SONG6"), c.unlocked);
        // The vector comparison also fixes the order: the coin text is updated before the list is
        // told to refresh.
        const std::vector<std::string> told =
            c.unlocked ? std::vector<std::string>{"SetTextCoin", "NotifyDataChanged"}
                       : std::vector<std::string>{};
        EXPECT_EQ(menu->calls, told);
        if (c.unlocked) {
            // A purchase is on disk at once: a killed game keeps both halves of it.
            const auto onDisk = durableStore();
            EXPECT_EQ(onDisk->getInt(ObjectTag::COIN), c.coinsAfter);
            EXPECT_TRUE(onDisk->getBool("SONG6"));
        }
    }
}

TEST_F(FreePlay, SelectSongHasThePanelStartTheSongAfterAnInterstitial) {
    state->SelectSong(3);

    EXPECT_EQ(state->songSelectedToPlay, 3);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"tap_start"}));
    EXPECT_EQ(adverts->interstitials, (std::vector<TYPE_INTER>{TYPE_INTER::LOADGAME}));
    EXPECT_TRUE(menu->calls.empty()) << "nothing starts before the advert is over";
    // Asserting first ends the test here if no callback was handed over, instead of calling an
    // empty one.
    ASSERT_TRUE(adverts->afterInterstitial);
    adverts->afterInterstitial();
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"Button_Start_Success"}));
}

TEST_F(FreePlay, AOneTimePlayStartsTheSongWithoutUnlockingIt) {
    state->AdsPlayOneTime(5);
    EXPECT_EQ(adverts->rewarded, (std::vector<TYPE_REWARD>{TYPE_REWARD::PlayOneTime}));
    EXPECT_TRUE(menu->calls.empty()) << "nothing starts before the reward";

    ASSERT_TRUE(adverts->reward);
    adverts->reward();

    EXPECT_EQ(menu->calls, (std::vector<std::string>{"Button_Start_Success"}));
    EXPECT_EQ(state->songSelectedToPlay, 5);
    // hasKey is stricter than getBool: even a stored false would fail.
    EXPECT_FALSE(prefs().hasKey("SONG5"));
}

TEST_F(FreePlay, CallsIntoMissingPartsDoNothing) {
    ObjectPooling::MenuHome.reset();
    ObjectPooling::advertManager.reset();
    ObjectPooling::soundManager.reset();
    prefs().setInt(ObjectTag::COIN, 300);

    state->SelectSong(2);
    state->AdsPlayOneTime(4);
    // Without an advert part no reward can arrive, so the reward's callback is called directly to
    // reach the empty menu slot.
    state->CallBackPlayOneTime();
    state->CoinUnLockSong(7);

    EXPECT_TRUE(prefs().getBool("SONG7")) << "the unlock itself needs no panel";
    EXPECT_EQ(prefs().getInt(ObjectTag::COIN), 100);
    // Only the slots were emptied; the fakes still exist, so their logs can show that nothing
    // reached them.
    EXPECT_TRUE(adverts->interstitials.empty());
    EXPECT_TRUE(menu->calls.empty());
}

TEST_F(FreePlay, ARegistrySlotEmptiesWhenItsComponentIsDestroyed) {
    engine().destroy(platform::Ref<platform::SceneObject>(&adverts->object()));
    // The slot is read after a full frame, once the engine has had its turn to carry out the
    // destruction. The adverts pointer must not be used from here on.
    engine().frame();

    EXPECT_EQ(ObjectPooling::adverts(), nullptr);
    EXPECT_EQ(ObjectPooling::sounds(), sounds) << "the other slots are untouched";
    state->SelectSong(1);
    EXPECT_EQ(sounds->played.size(), 1u);
}
