#pragma once
// What draws the house adverts: a full-screen card, a banner strip and a
// medium rectangle. The
// service decides what is shown and when; the view only shows it, and tells
// the service when the player closes or taps the card.
#include "platform/ads/AdvertService.h"
#include "platform/ads/HouseAdvert.h"

namespace platform {

// The state of the card on screen, refreshed every frame while it shows.
struct HouseCardState {
    // Real seconds until the card can be closed (interstitial) or until the
    // reward is earned (rewarded); 0 once reached.
    float secondsLeft = 0;
    // Share of the advert's run already watched, 0 to 1.
    float watched = 0;
    bool closable = false;
    bool rewardEarned = false;
};

class HouseAdvertView {
  public:
    virtual ~HouseAdvertView() = default;
    virtual void showCard(const HouseAdvert& advert, AdFormat format) = 0;
    virtual void updateCard(const HouseCardState& state) = 0;
    virtual void hideCard() = 0;
    // Shows the banner strip with this advert over a background colour.
    virtual void showBanner(const HouseAdvert& advert, Color background) = 0;
    virtual void hideBanner() = 0;
    // Shows the medium rectangle with this advert.
    virtual void showMRec(const HouseAdvert& advert) = 0;
    virtual void hideMRec() = 0;
};

} // namespace platform
