#pragma once
// The advert account: the service key and the unit identifier of each format.
// They belong to the publisher's account, so they live in the advert settings
// file (tables/ads.json), never in code.
#include <string>

struct AdvertAccount {
    // 86 characters of the URL-safe Base64 alphabet.
    std::string sdkKey;
    // 16 lower-case hexadecimal digits each.
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    // Placeholders: the account has no unit of these formats.
    std::string RewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";

    // Reads the settings file of that data folder; an unreadable one is
    // reported and gives an empty account, with which no advert is shown.
    static AdvertAccount read(const std::string& dataFolder);
};

template <class Fields> void describe(Fields& f, AdvertAccount& r) {
    f("sdkKey", r.sdkKey);
    f("interstitialAdUnitId", r.InterstitialAdUnitId);
    f("rewardedAdUnitId", r.RewardedAdUnitId);
    f("bannerAdUnitId", r.BannerAdUnitId);
    f("rewardedInterstitialAdUnitId", r.RewardedInterstitialAdUnitId);
    f("mRecAdUnitId", r.MRecAdUnitId);
}
