#pragma once
// How the house adverts look: a full-screen card for a song of the game (its
// stage behind, its opponent, title and tagline, a countdown or the reward's
// progress, and the close button) and a strip along the bottom for the banner.
// The house advert service decides what shows; the card only draws it.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/HouseAdvertView.h"
#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class HouseAdvertCard : public platform::Component, public platform::HouseAdvertView {
  public:
    // The card.
    platform::Ref<platform::CanvasGroup> cgCard;
    platform::Ref<platform::Image> imgBackdrop;
    platform::Ref<platform::Image> imgCharacter;
    platform::Ref<platform::Image> imgIcon;
    // "NEW IN FREE PLAY" for a song the player has not unlocked yet.
    platform::Ref<platform::Text> txtPresents;
    platform::Ref<platform::Text> txtTitle;
    platform::Ref<platform::Text> txtTagline;
    platform::Ref<platform::Text> txtStatus;
    platform::Ref<platform::RectTransform> progressFill;
    platform::Ref<platform::Button> btnClose;
    platform::Ref<platform::Text> txtClose;
    // Width of the progress bar when full, in canvas units.
    float progressWidth = 0;
    // The banner strip.
    platform::Ref<platform::CanvasGroup> cgBanner;
    platform::Ref<platform::Image> imgBannerBack;
    platform::Ref<platform::Image> imgBannerIcon;
    platform::Ref<platform::Text> txtBanner;
    // The medium rectangle.
    platform::Ref<platform::CanvasGroup> cgMRec;
    platform::Ref<platform::Image> imgMRecBackdrop;
    platform::Ref<platform::Image> imgMRecIcon;
    platform::Ref<platform::Text> txtMRecTitle;
    platform::Ref<platform::Text> txtMRecTagline;
    // Whether free play still has the song of that text name locked.
    std::function<bool(const std::string& song)> isSongLocked;
    // Opens the song of that text name in the menus; false while no menu can
    // (a song in play, a scene on its way), so the song waits for the next one.
    std::function<bool(const std::string& song)> showSong;

    // The card's PLAY NOW, a tap on the banner or on the medium rectangle:
    // the advert reports its click and its song opens once the menus can show it.
    void Button_PlayNow();
    void Button_Banner();
    void Button_MRec();
    // Hands the tapped advert's song to the menus once no advert covers them.
    void update() override;

    void showCard(const platform::HouseAdvert& advert, platform::AdFormat format) override;
    void updateCard(const platform::HouseCardState& state) override;
    void hideCard() override;
    void showBanner(const platform::HouseAdvert& advert, platform::Color background) override;
    void hideBanner() override;
    void showMRec(const platform::HouseAdvert& advert) override;
    void hideMRec() override;

  private:
    // The picture at a data-folder address, from the engine's cache.
    std::shared_ptr<const platform::Picture> picture(const std::string& address);

    bool rewarded_ = false;
    // The song of the last tapped advert, until the menus have shown it.
    std::string wantedSong_;
    // Frames since no card has shown: a tap's song waits for the advert's own
    // continuation (one frame after it closes) to have begun.
    int framesClear_ = 0;
    // Whether the banner label has room for every banner line.
    bool bannerRoom_ = false;
};
