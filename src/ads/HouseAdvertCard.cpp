/*
 * Fills the house adverts' widgets with an advert's pictures and texts and carries taps back to
 * the service. The show and hide methods and updateCard are told what to draw, and a widget that
 * is not set is skipped. Showing the card puts it on the panel stack and hiding takes it off, so
 * the two must stay paired. A tap stores the advert's song and reports the click; update() opens
 * that song later, once no advert is in the way.
 */
#include "ads/HouseAdvertCard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ads/AdvertManager.h"
#include "platform/ads/HouseAdvertService.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PanelStack.h"
#include "state/ObjectPooling.h"

namespace {

void show(platform::CanvasGroup* group, bool visible) {
    if (group == nullptr)
        return;
    // Hiding changes only the opacity, so raycasts must be switched with it: an invisible group
    // that still blocked them would swallow taps meant for what lies under it.
    group->alpha = visible ? 1.0f : 0.0f;
    group->blocksRaycasts = visible;
}

} // namespace

std::shared_ptr<const platform::Picture> HouseAdvertCard::picture(const std::string& address) {
    return engine().assets().picture(address);
}

void HouseAdvertCard::showCard(const platform::HouseAdvert& advert, platform::AdFormat format) {
    // Kept for updateCard, which is not told the format and picks its wording by this.
    rewarded_ = format != platform::AdFormat::Interstitial;
    if (auto* image = imgBackdrop.get())
        image->picture = picture(advert.backdrop);
    if (auto* image = imgCharacter.get())
        image->picture = picture(advert.character);
    if (auto* image = imgIcon.get())
        image->picture = picture(advert.icon);
    if (auto* label = txtTitle.get())
        label->text = advert.title;
    if (auto* label = txtPresents.get()) {
        // An unset isSongLocked counts as not locked; calling an empty std::function would throw.
        const bool locked = isSongLocked && isSongLocked(advert.song);
        label->text = locked ? "NEW IN FREE PLAY" : "PLAY IT IN FREE PLAY";
        // A rewarded interstitial comes unasked, so it says what watching it earns.
        if (format == platform::AdFormat::RewardedInterstitial) {
            const auto* manager = ObjectPooling::advertManager.as<AdvertManager>().get();
            if (manager != nullptr && manager->RewardedInterstitialPurpose() == TYPE_REWARD::Get100Coin)
                label->text = "WATCH IT ALL FOR 100 SHOP COINS";
        }
    }
    if (auto* label = txtTagline.get())
        label->text = advert.tagline;
    show(cgCard.get(), true);
    // On top of every panel while it shows: the keys reach its buttons, and
    // Escape closes it once it may be closed.
    if (auto* group = cgCard.get()) {
        platform::PanelStack::of(engine()).push(group->object(), [&engine = engine()] {
            if (auto* house = platform::HouseAdvertService::find(engine))
                house->closeCard();
        });
    }
}

void HouseAdvertCard::updateCard(const platform::HouseCardState& state) {
    // Rounded up, so the count stays at 1 until the time is really over: 4.2 s left reads 5, 0.1
    // reads 1 and 0 reads 0.
    const int seconds = static_cast<int>(std::ceil(state.secondsLeft));
    if (auto* label = txtStatus.get()) {
        if (rewarded_)
            label->text =
                state.rewardEarned ? "Reward earned!" : "Reward in " + std::to_string(seconds) + " s";
        else
            label->text = state.closable ? "Thanks for watching!"
                                         : "You can close this in " + std::to_string(seconds) + " s";
    }
    if (auto* fill = progressFill.get()) {
        // The fill is sized about its centre, so it is shifted to hold its left edge still. With
        // progressWidth 400 and watched 0.25 the width is 100 and x is -150; the left edge lies at
        // -150 - 50 = -200, as it does for the full bar.
        const float width = progressWidth * state.watched;
        fill->sizeDelta.x = width;
        fill->anchoredPosition.x = (width - progressWidth) / 2.0f;
    }
    if (auto* button = btnClose.get())
        button->interactable = state.closable;
    if (auto* caption = txtClose.get()) {
        // A rewarded card reads SKIP until the reward is earned, whatever closable says; whether
        // the button can be pressed still depends on closable alone.
        caption->text =
            rewarded_ && !state.rewardEarned ? "SKIP" : (state.closable ? "CLOSE" : std::to_string(seconds));
    }
}

void HouseAdvertCard::hideCard() {
    show(cgCard.get(), false);
    if (auto* group = cgCard.get())
        platform::PanelStack::of(engine()).pop(group->object());
}

void HouseAdvertCard::showBanner(const platform::HouseAdvert& advert, platform::Color background) {
    if (auto* image = imgBannerBack.get())
        image->color = background;
    if (auto* image = imgBannerIcon.get())
        image->picture = picture(advert.icon);
    if (auto* label = txtBanner.get()) {
        // Room for every banner line at once, so the strip changing its advert
        // in the middle of a song grows no storage.
        if (const auto* house = platform::HouseAdvertService::find(engine());
            house != nullptr && !bannerRoom_) {
            std::size_t longest = 0;
            for (const auto& each : house->settings().adverts)
                longest = std::max(longest, each.banner.size());
            label->reserve(longest);
            // Set at the first banner that finds the service, so the measuring above and the icon
            // loading below run once and not at each change of advert.
            bannerRoom_ = true;
            // Every strip's icon too, so the next advert's first showing costs the frame nothing.
            if (auto* renderer = engine().findService<platform::Renderer>()) {
                std::vector<std::shared_ptr<const platform::Picture>> icons;
                for (const auto& each : house->settings().adverts)
                    icons.push_back(picture(each.icon));
                renderer->keepReady(icons);
            }
        }
        label->text = advert.banner;
    }
    if (auto* group = cgBanner.get()) {
        group->alpha = 1.0f;
        // The strip takes its own taps only; the game around it stays playable.
        group->blocksRaycasts = true;
    }
}

void HouseAdvertCard::hideBanner() {
    show(cgBanner.get(), false);
}

void HouseAdvertCard::showMRec(const platform::HouseAdvert& advert) {
    if (auto* image = imgMRecBackdrop.get())
        image->picture = picture(advert.backdrop);
    if (auto* image = imgMRecIcon.get())
        image->picture = picture(advert.icon);
    if (auto* label = txtMRecTitle.get())
        label->text = advert.title;
    if (auto* label = txtMRecTagline.get())
        label->text = advert.tagline;
    show(cgMRec.get(), true);
}

void HouseAdvertCard::hideMRec() {
    show(cgMRec.get(), false);
}

void HouseAdvertCard::Button_PlayNow() {
    auto* house = platform::HouseAdvertService::find(engine());
    if (house == nullptr)
        return;
    // Read before the click is reported, so the song is kept even if the click changes which
    // advert the card holds. A later tap on any of the three adverts replaces a song still
    // waiting.
    if (const auto* advert = house->cardAdvert())
        wantedSong_ = advert->song;
    house->clickCard();
}

void HouseAdvertCard::Button_Banner() {
    auto* house = platform::HouseAdvertService::find(engine());
    if (house == nullptr)
        return;
    if (const auto* advert = house->bannerAdvert())
        wantedSong_ = advert->song;
    house->clickBanner();
}

void HouseAdvertCard::Button_MRec() {
    auto* house = platform::HouseAdvertService::find(engine());
    if (house == nullptr)
        return;
    if (const auto* advert = house->mRecAdvert())
        wantedSong_ = advert->song;
    house->clickMRec();
}

void HouseAdvertCard::update() {
    const auto* house = platform::HouseAdvertService::find(engine());
    // The count is 0 while an advert shows, 1 on the first clear frame and 2 on the next, which is
    // the earliest the song may open.
    framesClear_ = house != nullptr && house->showing() ? 0 : framesClear_ + 1;
    if (wantedSong_.empty() || framesClear_ < 2 || !showSong)
        return;
    // A false answer keeps the song, so showSong is asked again on each clear frame until it
    // accepts.
    if (showSong(wantedSong_))
        wantedSong_.clear();
}
