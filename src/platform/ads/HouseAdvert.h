#pragma once
// The house adverts the local service shows, and how long they run, read
// from the "house" member of the advert settings file.
#include <string>
#include <vector>

namespace platform {

// One house advert: a song of the game, drawn as a card and as a banner line.
struct HouseAdvert {
    // Text name of the song it shows, which PLAY NOW opens.
    std::string song;
    std::string title;
    std::string tagline;
    // Picture addresses (data-folder paths without ".png").
    std::string icon;
    std::string character;
    std::string backdrop;
    // The banner's one line.
    std::string banner;
};

template <class Fields> void describe(Fields& f, HouseAdvert& r) {
    f("song", r.song);
    f("title", r.title);
    f("tagline", r.tagline);
    f("icon", r.icon);
    f("character", r.character);
    f("backdrop", r.backdrop);
    f("banner", r.banner);
}

struct HouseAdvertSettings {
    // Real seconds from a load request to its outcome.
    float loadSeconds = 0.5f;
    // Real seconds before an interstitial can be closed.
    float interstitialSeconds = 2.5f;
    // Real seconds a rewarded advert runs before its reward is earned.
    float rewardedSeconds = 4.0f;
    // Real seconds a rewarded interstitial runs before its reward is earned.
    float rewardedInterstitialSeconds = 5.0f;
    // Real seconds between two banner refreshes, and two medium-rectangle refreshes.
    float bannerRefreshSeconds = 20.0f;
    float mRecRefreshSeconds = 30.0f;
    // Real seconds after an interstitial is shown before another is ready,
    // as a mediation account's frequency cap.
    float interstitialCapSeconds = 45.0f;
    // Real seconds after the very first launch with no interstitial.
    float firstLaunchQuietSeconds = 60.0f;
    std::vector<HouseAdvert> adverts;
};

template <class Fields> void describe(Fields& f, HouseAdvertSettings& r) {
    f("loadSeconds", r.loadSeconds);
    f("interstitialSeconds", r.interstitialSeconds);
    f("rewardedSeconds", r.rewardedSeconds);
    f("rewardedInterstitialSeconds", r.rewardedInterstitialSeconds);
    f("bannerRefreshSeconds", r.bannerRefreshSeconds);
    f("mRecRefreshSeconds", r.mRecRefreshSeconds);
    f("interstitialCapSeconds", r.interstitialCapSeconds);
    f("firstLaunchQuietSeconds", r.firstLaunchQuietSeconds);
    f("adverts", r.adverts);
}

} // namespace platform
