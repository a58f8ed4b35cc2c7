#pragma once
// How the house adverts look: a full-screen card for a song of the game (its
// stage behind, its opponent, title and tagline, a countdown or the reward's
// progress, and the close button) and a strip along the bottom for the banner.
// The house advert service decides what shows; the card only draws it.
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

    void showCard(const platform::HouseAdvert& advert, platform::AdFormat format) override;
    void updateCard(const platform::HouseCardState& state) override;
    void hideCard() override;
    void showBanner(const platform::HouseAdvert& advert, platform::Color background) override;
    void hideBanner() override;

  private:
    // The picture at a data-folder address, from the engine's cache.
    std::shared_ptr<const platform::Picture> picture(const std::string& address);

    bool rewarded_ = false;
};
