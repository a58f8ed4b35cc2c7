/*
 * Plays an advert network locally: it serves the adverts listed in a settings file, with timers
 * standing in for network traffic. Requests change slot state or queue a closure, and their
 * handlers run later. step(), called once a frame, advances the timers, finishes loads, runs the
 * card on screen and then delivers the queued events. Full-screen formats and views have slots of
 * their own but share one rotation counter, one fault and one settings record. The key must be set
 * before initialize(), and initialize() must succeed before a load or a view can.
 */
#include "platform/ads/HouseAdvertService.h"

#include <algorithm>
#include <utility>

#include "platform/assets/AssetLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/TextFile.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/Component.h"

namespace platform {

namespace {
constexpr std::size_t EVENTS_ROOM = 16;
} // namespace

namespace {

// The settings file holds the account settings too; the service reads its own part.
struct AdvertSettingsFile {
    HouseAdvertSettings house;
};
template <class Fields> void describe(Fields& f, AdvertSettingsFile& r) {
    f("house", r.house);
}

// An account key is 86 characters of the URL-safe Base64 alphabet.
bool isAccountKey(const std::string& key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

// A unit of the account is 16 lower-case hexadecimal digits.
bool isAdUnit(const std::string& unit) {
    return unit.size() == 16 && std::all_of(unit.begin(), unit.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a code is added; the last return serves values outside the enum.
AdErrorInfo errorInfo(AdErrorCode code) {
    switch (code) {
    case AdErrorCode::NoFill:
        return {code, "no house advert to serve"};
    case AdErrorCode::Offline:
        return {code, "no network"};
    case AdErrorCode::Timeout:
        return {code, "the advert did not arrive in time"};
    case AdErrorCode::UnknownAdUnit:
        return {code, "not an advert unit of this account"};
    case AdErrorCode::NotInitialised:
        return {code, "the service is not initialised"};
    case AdErrorCode::NotLoaded:
        return {code, "no advert is loaded"};
    case AdErrorCode::AlreadyShowing:
        return {code, "another advert is on screen"};
    case AdErrorCode::DisplayFailed:
        return {code, "the advert could not be displayed"};
    }
    return {code, ""};
}

// The house rewards nothing of its own: the game decides what a watched advert is worth.
const AdReward HOUSE_REWARD{"watched", 1};

} // namespace

HouseAdvertService::HouseAdvertService(Engine& engine, std::string settingsPath)
    : engine_(engine), settingsPath_(std::move(settingsPath)) {}

HouseAdvertService& HouseAdvertService::install(Engine& engine, std::string settingsPath) {
    auto& service = engine.adoptService<AdvertService>(
        std::make_unique<HouseAdvertService>(engine, std::move(settingsPath)));
    // The cast relies on adoptService handing back the very object passed to it.
    auto& house = static_cast<HouseAdvertService&>(service);
    // The hook holds a plain reference, so the service must live as long as the engine runs this
    // phase.
    engine.onPhase(FramePhase::Completions, [&house] { house.step(); });
    return house;
}

HouseAdvertService* HouseAdvertService::find(const Engine& engine) {
    // Gives null when the registered advert service is of another type, so callers must test the
    // result.
    return dynamic_cast<HouseAdvertService*>(engine.findService<AdvertService>());
}

void HouseAdvertService::setFault(AdvertFault fault) {
    // The network override is lifted only on leaving Offline: Offline to Flaky clears it, while
    // Flaky to Ok leaves the network alone. fault_ is assigned last because the test needs the old
    // value.
    if (fault == AdvertFault::Offline)
        engine_.network().setOverride(Reachability::NotReachable);
    else if (fault_ == AdvertFault::Offline)
        engine_.network().setOverride(std::nullopt);
    fault_ = fault;
}

void HouseAdvertService::setView(Ref<Component> view) {
    view_ = view;
    // A view attached late gets the current banner and medium rectangle now instead of at their
    // next refresh.
    drawViews();
}

HouseAdvertView* HouseAdvertService::view() const {
    // Null when the component does not implement HouseAdvertView; the service then keeps its state
    // and timers going and just draws nothing.
    return dynamic_cast<HouseAdvertView*>(view_.get());
}

std::optional<AdFormat> HouseAdvertService::showing() const {
    return card_.format;
}

void HouseAdvertService::setInitializedHandler(std::function<void(const AdServiceConfiguration&)> handler) {
    initializedHandler_ = std::move(handler);
}

void HouseAdvertService::initialize() {
    if (initialised_)
        return;
    // A bad key leaves initialised_ false, so loads answer NotInitialised and a later call can try
    // again with another key. An unreadable settings file is milder: the service still starts,
    // with no adverts, and loads end in NoFill.
    if (!isAccountKey(key_)) {
        Log::problem("adverts: the account key is missing or malformed; no advert will be shown");
        return;
    }
    if (auto text = readTextFile(settingsPath_)) {
        if (auto file = parseRecord<AdvertSettingsFile>(*text))
            settings_ = std::move(file->house);
        else
            Log::problem("adverts: " + settingsPath_ + ": " + file.error() + "; no house advert to serve");
    } else {
        Log::problem("adverts: " + text.error() + "; no house advert to serve");
    }
    initialised_ = true;
    // The handler is looked up when the event runs, so one set after initialize() but before
    // delivery is still called.
    post([this] {
        if (initializedHandler_)
            initializedHandler_(AdServiceConfiguration{});
    });
}

void HouseAdvertService::setEvents(AdFormat format, FullScreenAdEvents events) {
    // Queued events refer to the slot, not to a copy of its handlers, so the outcome of an earlier
    // request goes to whichever handlers are set at delivery.
    slot(format).events = std::move(events);
}

void HouseAdvertService::setEvents(AdViewFormat format, AdViewEvents events) {
    slot(format).events = std::move(events);
}

std::optional<AdErrorCode> HouseAdvertService::loadFault(int attempt) const {
    // Tested before the fault, so a caller that gets nullopt knows the list is not empty and may
    // take an index modulo its size.
    if (settings_.adverts.empty())
        return AdErrorCode::NoFill;
    switch (fault_) {
    case AdvertFault::NoFill:
        return AdErrorCode::NoFill;
    case AdvertFault::Offline:
        return AdErrorCode::Offline;
    case AdvertFault::Flaky:
        // Callers increment their counter before passing it: attempts 1 and 3 time out, 2 and 4
        // fill.
        if (attempt % 2 == 1)
            return AdErrorCode::Timeout;
        return std::nullopt;
    case AdvertFault::Ok:
    case AdvertFault::FailDisplay:
        return std::nullopt;
    }
    return std::nullopt;
}

void HouseAdvertService::load(AdFormat format, const std::string& unit) {
    auto& target = slot(format);
    // The unit is copied because the caller's string may be gone by delivery; the slot is part of
    // the service and can be held by reference.
    const auto fail = [this, &target, unit](AdErrorCode code) {
        post([&target, unit, code] {
            if (target.events.onLoadFailed)
                target.events.onLoadFailed(unit, errorInfo(code));
        });
    };
    if (!initialised_)
        return fail(AdErrorCode::NotInitialised);
    if (!isAdUnit(unit))
        return fail(AdErrorCode::UnknownAdUnit);
    // One advert per format at a time: a load while one is loaded or on its way changes nothing.
    if (target.loaded || target.loadLeft)
        return;
    target.unit = unit;
    // A set loadLeft marks the load as on its way. With 0.5 seconds and frames of 0.2 it goes 0.3,
    // 0.1, -0.1 and finishes on the third step.
    target.loadLeft = settings_.loadSeconds;
}

void HouseAdvertService::finishLoad(FullScreenSlot& target) {
    // Cleared before the outcome is known, so a failed load leaves the slot free for another try.
    target.loadLeft.reset();
    const std::string unit = target.unit;
    if (const auto code = loadFault(++target.loads)) {
        post([&target, unit, code = *code] {
            if (target.events.onLoadFailed)
                target.events.onLoadFailed(unit, errorInfo(code));
        });
        return;
    }
    target.loaded = true;
    // No advert is tied to the slot yet: the event names the next one in the rotation at delivery,
    // and show() makes the real pick.
    post([this, &target, unit] {
        if (target.events.onLoaded)
            target.events.onLoaded(unit, infoFor(unit, nextAdvert_));
    });
}

bool HouseAdvertService::interstitialCapped() const {
    if (firstLaunch_ && running_ < settings_.firstLaunchQuietSeconds)
        return true;
    // No cap applies until a first one has been shown. With a cap of 45 seconds, one shown at 100
    // is followed by the next at 145 at the earliest, as a difference of exactly 45 passes.
    return lastInterstitial_ && running_ - *lastInterstitial_ < settings_.interstitialCapSeconds;
}

bool HouseAdvertService::isReady(AdFormat format, const std::string& unit) const {
    const auto& target = slot(format);
    // A capped interstitial stays loaded but is not offered, as with no fill.
    // A rewarded interstitial pays the viewer and is not held back, but it
    // comes between screens too and so counts toward the cap when shown.
    if (format == AdFormat::Interstitial && interstitialCapped())
        return false;
    // The very first minute stays free of both kinds that come unasked.
    if (format == AdFormat::RewardedInterstitial && firstLaunch_ &&
        running_ < settings_.firstLaunchQuietSeconds)
        return false;
    // There is one card for all formats, so while it is up nothing is ready, whatever is loaded.
    return target.loaded && target.unit == unit && !card_.format;
}

// Takes the loaded advert and puts it on screen, or posts a display failure. The frequency cap is
// applied in isReady() and not here, so callers ask that first.
void HouseAdvertService::show(AdFormat format, const std::string& unit) {
    auto& target = slot(format);
    const auto fail = [this, &target, unit](AdErrorCode code) {
        post([this, &target, unit, code] {
            if (target.events.onDisplayFailed)
                target.events.onDisplayFailed(unit, errorInfo(code), infoFor(unit, nextAdvert_));
        });
    };
    if (card_.format)
        return fail(AdErrorCode::AlreadyShowing);
    if (!target.loaded || target.unit != unit)
        return fail(AdErrorCode::NotLoaded);
    // Spent before the fault is checked, so a failed display uses the advert up too and the game
    // must load again. Under Flaky the odd shows fail and the even ones display.
    target.loaded = false;
    ++target.shows;
    if (fault_ == AdvertFault::FailDisplay || (fault_ == AdvertFault::Flaky && target.shows % 2 == 1))
        return fail(AdErrorCode::DisplayFailed);
    // A failed display has returned by now and does not start the cap.
    if (format != AdFormat::Rewarded)
        lastInterstitial_ = running_;

    // The modulo cannot divide by zero: a slot becomes loaded only after loadFault() has found
    // adverts. With three adverts and the counter at 4, this shows index 1 and leaves the counter
    // at 5.
    card_ = Card{format, unit, nextAdvert_++ % settings_.adverts.size(), 0.0f, {}};
    if (auto* drawn = view())
        drawn->showCard(settings_.adverts[card_.advert], format);
    // A step of no time fills in the countdown and the closable flag, so the card's first picture
    // is already right; it follows showCard() because it updates the card drawn there.
    stepCard(0.0f);
    // Taken now, since the card may be closed before the event is delivered.
    const AdInfo info = infoFor(unit, card_.advert);
    post([&target, unit, info] {
        if (target.events.onDisplayed)
            target.events.onDisplayed(unit, info);
        if (target.events.onRevenuePaid)
            target.events.onRevenuePaid(unit, info);
    });
}

void HouseAdvertService::stepCard(float seconds) {
    // Needs a card on screen, as the format is read unchecked; show() and step() both make sure of
    // it.
    const AdFormat format = *card_.format;
    const bool rewarded = format != AdFormat::Interstitial;
    const float length = format == AdFormat::Rewarded               ? settings_.rewardedSeconds
                         : format == AdFormat::RewardedInterstitial ? settings_.rewardedInterstitialSeconds
                                                                    : settings_.interstitialSeconds;
    card_.elapsed += seconds;
    auto& state = card_.state;
    state.secondsLeft = std::max(0.0f, length - card_.elapsed);
    // Three seconds into a four-second advert this gives 0.75 with one second left. A length of
    // zero counts as fully watched and avoids the division.
    state.watched = length > 0 ? std::min(1.0f, card_.elapsed / length) : 1.0f;
    // A rewarded advert may be skipped at any time; an interstitial only after its countdown.
    state.closable = rewarded || state.secondsLeft <= 0.0f;
    if (rewarded && state.secondsLeft <= 0.0f && !state.rewardEarned) {
        // The countdown stays at zero until the card closes, so without this flag the reward would
        // be posted again each frame.
        state.rewardEarned = true;
        auto& target = slot(format);
        post([&target, unit = card_.unit, info = infoFor(card_.unit, card_.advert)] {
            if (target.events.onReceivedReward)
                target.events.onReceivedReward(unit, HOUSE_REWARD, info);
        });
    }
    if (auto* drawn = view())
        drawn->updateCard(state);
}

void HouseAdvertService::closeCard() {
    // A close that comes too early is ignored, not remembered: the viewer has to ask again after
    // the countdown.
    if (!card_.format || !card_.state.closable)
        return;
    endCard();
}

void HouseAdvertService::endCard() {
    auto& target = slot(*card_.format);
    // Copied out before the card is reset, which wipes the unit and index they come from.
    const AdInfo info = infoFor(card_.unit, card_.advert);
    const std::string unit = card_.unit;
    // Reset before the hidden event is delivered, so a handler that asks isReady() or shows the
    // next advert finds the screen free.
    card_ = Card{};
    if (auto* drawn = view())
        drawn->hideCard();
    post([&target, unit, info] {
        if (target.events.onHidden)
            target.events.onHidden(unit, info);
    });
}

void HouseAdvertService::clickCard() {
    if (!card_.format)
        return;
    auto& target = slot(*card_.format);
    // The captures are evaluated here, while the card still holds its unit and advert; endCard()
    // clears both.
    post([&target, unit = card_.unit, info = infoFor(card_.unit, card_.advert)] {
        if (target.events.onClicked)
            target.events.onClicked(unit, info);
    });
    // Goes past the closable test, so a click ends even an interstitial still counting down. A
    // rewarded card clicked before its end closes without a reward.
    endCard();
}

const HouseAdvert* HouseAdvertService::cardAdvert() const {
    if (!card_.format || settings_.adverts.empty())
        return nullptr;
    return &settings_.adverts[card_.advert];
}

const HouseAdvert* HouseAdvertService::bannerAdvert() const {
    return viewAdvert(AdViewFormat::Banner);
}

void HouseAdvertService::clickBanner() {
    clickView(AdViewFormat::Banner);
}

void HouseAdvertService::clickMRec() {
    clickView(AdViewFormat::MRec);
}

void HouseAdvertService::clickView(AdViewFormat format) {
    if (!viewVisible(format))
        return;
    auto& target = slot(format);
    // The advert is fixed at the click, so a refresh before delivery does not change which one is
    // reported.
    post([&target, info = infoFor(target.unit, target.advert)] {
        if (target.events.onClicked)
            target.events.onClicked(target.unit, info);
    });
}

void HouseAdvertService::createView(AdViewFormat format, const std::string& unit,
                                    AdViewPosition /*position*/) {
    auto& target = slot(format);
    if (!initialised_ || !isAdUnit(unit)) {
        const AdErrorCode code = initialised_ ? AdErrorCode::UnknownAdUnit : AdErrorCode::NotInitialised;
        post([&target, unit, code] {
            if (target.events.onLoadFailed)
                target.events.onLoadFailed(unit, errorInfo(code));
        });
        return;
    }
    target.unit = unit;
    target.created = true;
    // Success only starts a countdown; stepView() does the first load when it runs out, and
    // viewVisible() stays false until a load has succeeded.
    target.nextLoad = settings_.loadSeconds;
    // Room for a frame's events in both lists, so a reload posts into storage kept from the start.
    pending_.reserve(EVENTS_ROOM);
    delivering_.reserve(EVENTS_ROOM);
    // Room for the longest title, so no reload grows the report.
    std::size_t longest = 0;
    for (const auto& advert : settings_.adverts)
        longest = std::max(longest, advert.title.size());
    target.info.creativeIdentifier.reserve(longest);
    auto* assets = engine_.findService<AssetLoader>();
    // The pictures are fetched once and held for both view formats; a second view finds the list
    // filled and skips the work. Pictures that fail to load are left out.
    if (viewPictures_.empty() && assets != nullptr) {
        for (const auto& advert : settings_.adverts)
            for (const std::string* address : {&advert.icon, &advert.backdrop})
                if (auto picture = assets->picture(*address))
                    viewPictures_.push_back(std::move(picture));
    }
}

void HouseAdvertService::setViewBackgroundColor(AdViewFormat format, const std::string& unit, Color color) {
    auto& target = slot(format);
    // Calls naming a unit other than the slot's are dropped, so createView() has to come first.
    if (target.unit != unit)
        return;
    target.background = color;
    drawViews();
}

void HouseAdvertService::showView(AdViewFormat format, const std::string& unit) {
    auto& target = slot(format);
    if (target.unit != unit)
        return;
    // Remembered even if nothing has loaded yet; the redraw after the first successful load then
    // brings the view up.
    target.visible = true;
    drawViews();
}

void HouseAdvertService::hideView(AdViewFormat format, const std::string& unit) {
    auto& target = slot(format);
    if (target.unit != unit)
        return;
    // A hidden view goes on reloading, as stepView() does not look at this flag, so it may come
    // back with another advert.
    target.visible = false;
    drawViews();
}

bool HouseAdvertService::viewVisible(AdViewFormat format) const {
    const auto& target = slot(format);
    return target.created && target.loaded && target.visible && !settings_.adverts.empty();
}

bool HouseAdvertService::bannerVisible() const {
    return viewVisible(AdViewFormat::Banner);
}

bool HouseAdvertService::mRecVisible() const {
    return viewVisible(AdViewFormat::MRec);
}

const HouseAdvert* HouseAdvertService::viewAdvert(AdViewFormat format) const {
    if (!viewVisible(format))
        return nullptr;
    return &settings_.adverts[slot(format).advert % settings_.adverts.size()];
}

const HouseAdvert* HouseAdvertService::mRecAdvert() const {
    return viewAdvert(AdViewFormat::MRec);
}

void HouseAdvertService::stepView(ViewSlot& target, float seconds) {
    if (!target.created)
        return;
    // The countdown is set afresh at each load, not added to, so overshoot is dropped: with the
    // default settings a banner first loads after about 0.5 seconds, then about every 20.
    target.nextLoad -= seconds;
    if (target.nextLoad > 0.0f)
        return;
    // A view reloads by itself: the next house advert after each refresh
    // interval, and again after a failed load.
    target.nextLoad =
        &target == &slot(AdViewFormat::MRec) ? settings_.mRecRefreshSeconds : settings_.bannerRefreshSeconds;
    // A failure leaves loaded and advert as they were: an advert already up stays until the next
    // interval, and a view that has had none stays blank.
    if (const auto code = loadFault(++target.loads)) {
        post([&target, code = *code] {
            if (target.events.onLoadFailed)
                target.events.onLoadFailed(target.unit, errorInfo(code));
        });
        return;
    }
    target.loaded = true;
    // The counter is shared with the full-screen cards: starting from 0 with three adverts, a
    // banner takes 0, a medium rectangle 1 and the next card 2.
    target.advert = nextAdvert_++ % settings_.adverts.size();
    drawViews();
    post([this, &target] {
        if (target.events.onLoaded) {
            // Written into the slot's own record to reuse its string storage. The next reload
            // overwrites it, so a handler must copy what it wants to keep.
            fillInfo(target.info, target.unit, target.advert);
            target.events.onLoaded(target.unit, target.info);
        }
    });
}

// Redraws both views from the present state instead of tracking what changed, so it can be called
// after any change; a view that is not visible is told to hide each time.
void HouseAdvertService::drawViews() {
    auto* drawn = view();
    if (drawn == nullptr)
        return;
    if (const auto* banner = bannerAdvert())
        drawn->showBanner(*banner, slot(AdViewFormat::Banner).background);
    else
        drawn->hideBanner();
    if (const auto* mRec = mRecAdvert())
        drawn->showMRec(*mRec);
    else
        drawn->hideMRec();
}

AdInfo HouseAdvertService::infoFor(const std::string& unit, std::size_t advert) const {
    AdInfo info;
    fillInfo(info, unit, advert);
    return info;
}

void HouseAdvertService::fillInfo(AdInfo& info, const std::string& unit, std::size_t advert) const {
    // Assigning keeps the capacity the strings already have, which is what makes the room reserved
    // in createView() useful.
    info.adUnitIdentifier.assign(unit);
    info.networkName.assign("house");
    // The modulo is needed because some callers pass the running counter: 7 with three adverts
    // names index 1. An empty list clears the title so none is left from an earlier use.
    if (!settings_.adverts.empty())
        info.creativeIdentifier.assign(settings_.adverts[advert % settings_.adverts.size()].title);
    else
        info.creativeIdentifier.clear();
}

void HouseAdvertService::step() {
    // Real time: adverts run while the game is paused or has failed.
    const float seconds = engine_.time().unscaledDeltaTime;
    // This clock runs from the first step, initialised or not, and is what the cap and the quiet
    // time are measured on.
    running_ += seconds;
    for (auto& target : slots_) {
        if (!target.loadLeft)
            continue;
        *target.loadLeft -= seconds;
        if (*target.loadLeft <= 0.0f)
            finishLoad(target);
    }
    // Loads, views and the card all run before delivery, so what they post goes out in this same
    // step.
    for (auto& target : views_)
        stepView(target, seconds);
    if (card_.format) {
        stepCard(seconds);
        // With viewer_ set, the card closes itself when its countdown ends. stepCard() has run
        // first, so the reward is already queued and closable is true.
        if (viewer_ && card_.state.secondsLeft <= 0.0f)
            closeCard();
    }
    // Events raised while these run wait for the next frame, so a handler
    // that asks again cannot keep this loop going.
    delivering_.clear();
    // After the swap, handlers post into the other list, so the one being walked is not changed
    // under the loop, and both keep their storage.
    delivering_.swap(pending_);
    for (auto& event : delivering_)
        event();
    // Frees what the closures captured now instead of holding it until the next frame.
    delivering_.clear();
}

} // namespace platform
