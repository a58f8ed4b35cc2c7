// Without an advert manager (a scene built on its own) the game still goes
// on: an interstitial's continuation runs at once, a rewarded request is skipped.
#include <gtest/gtest.h>

#include "state/AdvertRequests.h"
#include "state/ObjectPooling.h"

TEST(AdvertRequests, WithoutAManagerTheInterstitialLeadsOnAtOnceAndNoRewardIsGranted) {
    ObjectPooling::advertManager.reset();
    int ledOn = 0, rewards = 0, skips = 0;
    AdvertRequests::showInterstitial(TYPE_INTER::BACKHOME, [&] { ++ledOn; });
    AdvertRequests::showInterstitial(TYPE_INTER::None);
    AdvertRequests::showRewarded(
        TYPE_REWARD::X5Coin, [&] { ++rewards; }, [&] { ++skips; });
    AdvertRequests::showRewarded(TYPE_REWARD::SkipSong, [&] { ++rewards; });
    EXPECT_EQ(ledOn, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(skips, 1);
}
