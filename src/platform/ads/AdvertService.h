#pragma once
// The advert mediation service as the game sees it: a key, initialisation,
// full-screen adverts (interstitial, rewarded, rewarded interstitial) that are
// loaded, asked whether ready and shown, and the banner and medium-rectangle
// views. Every outcome arrives later as an event, on the main thread, in the
// completions step of a frame.
#include <functional>
#include <string>

#include "platform/core/Color.h"

namespace platform {

// The formats shown over the whole screen.
enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial };
// The formats drawn in a strip or box over the game.
enum class AdViewFormat { Banner, MRec };
enum class AdViewPosition { BottomCenter, TopCenter };

// Why a load or a display failed; the number is what the service reports.
enum class AdErrorCode : int {
    NoFill = 204,
    Offline = -100,
    Timeout = -101,
    UnknownAdUnit = -200,
    NotInitialised = -201,
    NotLoaded = -300,
    AlreadyShowing = -301,
    DisplayFailed = -302,
};

// What the service tells about one advert.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string creativeIdentifier;
    std::string networkName;
    double revenue = 0;
};

struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// What the service passes to the initialised handler.
struct AdServiceConfiguration {
    bool consentRequired = false;
};

// Handlers of one full-screen format; an empty one is not called.
struct FullScreenAdEvents {
    std::function<void(const std::string& unit, const AdInfo&)> onLoaded;
    std::function<void(const std::string& unit, const AdErrorInfo&)> onLoadFailed;
    std::function<void(const std::string& unit, const AdErrorInfo&, const AdInfo&)> onDisplayFailed;
    std::function<void(const std::string& unit, const AdInfo&)> onDisplayed;
    std::function<void(const std::string& unit, const AdInfo&)> onClicked;
    std::function<void(const std::string& unit, const AdInfo&)> onHidden;
    std::function<void(const std::string& unit, const AdInfo&)> onRevenuePaid;
    // Rewarded formats only: the viewer earned the reward.
    std::function<void(const std::string& unit, const AdReward&, const AdInfo&)> onReceivedReward;
};

// Handlers of one view format.
struct AdViewEvents {
    std::function<void(const std::string& unit, const AdInfo&)> onLoaded;
    std::function<void(const std::string& unit, const AdErrorInfo&)> onLoadFailed;
    std::function<void(const std::string& unit, const AdInfo&)> onClicked;
    std::function<void(const std::string& unit, const AdInfo&)> onRevenuePaid;
};

class AdvertService {
  public:
    virtual ~AdvertService() = default;

    // Called once, when the service is ready after initialize().
    virtual void setInitializedHandler(std::function<void(const AdServiceConfiguration&)> handler) = 0;
    // The account key; must come before initialize().
    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initialize() = 0;

    // Replaces the handlers of a full-screen format.
    virtual void setEvents(AdFormat format, FullScreenAdEvents events) = 0;
    // Ends in a loaded or a load-failed event.
    virtual void load(AdFormat format, const std::string& unit) = 0;
    // True when a loaded advert of that unit can be shown now.
    virtual bool isReady(AdFormat format, const std::string& unit) const = 0;
    // Ends in a hidden or a display-failed event.
    virtual void show(AdFormat format, const std::string& unit) = 0;

    // Replaces the handlers of a view format.
    virtual void setEvents(AdViewFormat format, AdViewEvents events) = 0;
    // Creates the view; the service loads and refreshes it by itself.
    virtual void createView(AdViewFormat format, const std::string& unit, AdViewPosition position) = 0;
    virtual void setViewBackgroundColor(AdViewFormat format, const std::string& unit, Color color) = 0;
    virtual void showView(AdViewFormat format, const std::string& unit) = 0;
    virtual void hideView(AdViewFormat format, const std::string& unit) = 0;
};

} // namespace platform
