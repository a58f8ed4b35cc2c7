#pragma once
// The game's own advert service: it serves house adverts for the game's songs
// from the advert settings file, with loads that complete after a short real
// delay, a full-screen card (an interstitial can be closed after a countdown;
// a rewarded one earns its reward only when watched to its end and can be
// skipped without it), and a banner that refreshes itself. Faults can be
// injected for tests and demos. It keeps its own state; a HouseAdvertView,
// when attached, draws it.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdvertFault.h"
#include "platform/ads/AdvertService.h"
#include "platform/ads/HouseAdvert.h"
#include "platform/ads/HouseAdvertView.h"
#include "platform/core/Ref.h"

namespace platform {

struct Picture;

class Component;
class Engine;

class HouseAdvertService : public AdvertService {
  public:
    // `settingsPath` is read when the service is initialised.
    HouseAdvertService(Engine& engine, std::string settingsPath);

    // Installs a house service as the engine's AdvertService and steps it in
    // the completions phase of every frame.
    static HouseAdvertService& install(Engine& engine, std::string settingsPath);
    // The engine's advert service when it is a house service.
    static HouseAdvertService* find(const Engine& engine);

    void setFault(AdvertFault fault);
    AdvertFault fault() const { return fault_; }
    // A viewer who watches every advert to its end, then closes it as a
    // player would (runs with no player at hand).
    void setViewer(bool watchesToEnd) { viewer_ = watchesToEnd; }
    // This is the game's very first launch: its first minute (the settings'
    // quiet seconds) shows no interstitial.
    void setFirstLaunch(bool first) { firstLaunch_ = first; }
    // Whether an advert of `format` is loaded, offered or held back by the cap.
    bool isLoaded(AdFormat format) const { return slot(format).loaded; }
    // Whether the frequency cap holds the interstitial back now.
    bool interstitialCapped() const;
    // Draws the adverts from now on: a component that is also a HouseAdvertView.
    void setView(Ref<Component> view);

    // The format of the card on screen, if one is.
    std::optional<AdFormat> showing() const;
    const HouseCardState& cardState() const { return card_.state; }
    // The player's close (or skip) button; nothing until the card can be closed.
    void closeCard();
    // The player taps the card's call to action: the service reports the
    // click and the card goes, as the player leaves for what it offers (a
    // rewarded advert not yet watched to its end grants nothing).
    void clickCard();
    // The player taps the banner; it stays.
    void clickBanner();
    // The advert the banner shows, while it is visible.
    const HouseAdvert* bannerAdvert() const;
    // The advert on the card, while one shows.
    const HouseAdvert* cardAdvert() const;
    // True while the banner is loaded and shown.
    bool bannerVisible() const;
    // True while the medium rectangle is loaded and shown.
    bool mRecVisible() const;
    // The advert the medium rectangle shows, while it is visible.
    const HouseAdvert* mRecAdvert() const;
    // The player taps the medium rectangle; it stays.
    void clickMRec();
    const HouseAdvertSettings& settings() const { return settings_; }

    // One frame: advances loads, the card and the banner, then delivers the
    // events raised since the last frame.
    void step();

    void setInitializedHandler(std::function<void(const AdServiceConfiguration&)> handler) override;
    void setSdkKey(const std::string& key) override { key_ = key; }
    void initialize() override;
    void setEvents(AdFormat format, FullScreenAdEvents events) override;
    void load(AdFormat format, const std::string& unit) override;
    bool isReady(AdFormat format, const std::string& unit) const override;
    void show(AdFormat format, const std::string& unit) override;
    void setEvents(AdViewFormat format, AdViewEvents events) override;
    void createView(AdViewFormat format, const std::string& unit, AdViewPosition position) override;
    void setViewBackgroundColor(AdViewFormat format, const std::string& unit, Color color) override;
    void showView(AdViewFormat format, const std::string& unit) override;
    void hideView(AdViewFormat format, const std::string& unit) override;

  private:
    struct FullScreenSlot {
        FullScreenAdEvents events;
        std::string unit;
        bool loaded = false;
        std::optional<float> loadLeft;
        int loads = 0;
        int shows = 0;
    };
    struct ViewSlot {
        AdViewEvents events;
        std::string unit;
        bool created = false;
        bool loaded = false;
        bool visible = false;
        float nextLoad = 0;
        int loads = 0;
        std::size_t advert = 0;
        Color background = Color::black();
        // What its loads report, rewritten in place at each reload.
        AdInfo info;
    };
    struct Card {
        std::optional<AdFormat> format;
        std::string unit;
        std::size_t advert = 0;
        float elapsed = 0;
        HouseCardState state;
    };

    // Whether the n-th load (counted from 1) of a slot fills, by the fault.
    std::optional<AdErrorCode> loadFault(int attempt) const;
    void finishLoad(FullScreenSlot& slot);
    void stepCard(float seconds);
    void stepView(ViewSlot& slot, float seconds);
    // Redraws the banner and the medium rectangle as their slots are.
    void drawViews();
    bool viewVisible(AdViewFormat format) const;
    const HouseAdvert* viewAdvert(AdViewFormat format) const;
    void clickView(AdViewFormat format);
    // Takes the card down and reports it hidden.
    void endCard();
    AdInfo infoFor(const std::string& unit, std::size_t advert) const;
    // The same into `info`, keeping its strings' storage.
    void fillInfo(AdInfo& info, const std::string& unit, std::size_t advert) const;
    HouseAdvertView* view() const;
    void post(std::function<void()> event) { pending_.push_back(std::move(event)); }
    FullScreenSlot& slot(AdFormat format) { return slots_[static_cast<std::size_t>(format)]; }
    const FullScreenSlot& slot(AdFormat format) const { return slots_[static_cast<std::size_t>(format)]; }
    ViewSlot& slot(AdViewFormat format) { return views_[static_cast<std::size_t>(format)]; }
    const ViewSlot& slot(AdViewFormat format) const { return views_[static_cast<std::size_t>(format)]; }

    Engine& engine_;
    std::string settingsPath_;
    HouseAdvertSettings settings_;
    std::string key_;
    std::function<void(const AdServiceConfiguration&)> initializedHandler_;
    bool initialised_ = false;
    AdvertFault fault_ = AdvertFault::Ok;
    bool viewer_ = false;
    bool firstLaunch_ = false;
    // Real seconds since the service started, and at the last interstitial shown.
    float running_ = 0.0f;
    std::optional<float> lastInterstitial_;
    Ref<Component> view_;
    std::array<FullScreenSlot, 3> slots_;
    std::array<ViewSlot, 2> views_;
    Card card_;
    std::size_t nextAdvert_ = 0;
    std::vector<std::function<void()>> pending_;
    // The events being delivered; swapped with pending_ so neither loses its storage.
    std::vector<std::function<void()>> delivering_;
    // The adverts' pictures, held from the first view on: a view reloading in
    // the middle of a song shows them without reading files.
    std::vector<std::shared_ptr<Picture>> viewPictures_;
};

} // namespace platform
