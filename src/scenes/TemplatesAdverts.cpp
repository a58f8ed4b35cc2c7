// The advert manager with its overlay and notices, and the look of the house
// adverts: the full-screen card and the banner strip.
#include <functional>
#include <string>

#include "ads/AdvertManager.h"
#include "ads/HouseAdvertCard.h"
#include "platform/ads/HouseAdvertService.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaFit.h"
#include "scenes/Templates.h"
#include "scenes/TemplatesUi.h"
#include "state/ObjectPooling.h"
#include "ui/MenuHome.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupNotLoadVideo.h"
#include "ui/SafeAreaCanvas.h"

using platform::Color;
using platform::Ref;
using platform::SceneObject;
using platform::Vec2;

namespace {

// The notices and the wait overlay sit above every scene but below the
// loading overlay; the adverts themselves, like a phone's, above everything.
constexpr int ADVERT_NOTICE_CANVAS_ORDER = 900;
constexpr int HOUSE_ADVERT_CANVAS_ORDER = 1100;

// The card's right-hand column: song, tagline, call to action, progress.
constexpr float COLUMN_X = 400.0f;
constexpr float PROGRESS_WIDTH = 820.0f;

// The medium rectangle, and its distance from the screen's edge and the banner.
constexpr Vec2 MREC_SIZE{480, 400};
constexpr float MREC_MARGIN = 24.0f;

platform::CanvasGroup& hiddenGroup(SceneObject& node) {
    auto& group = node.addComponent<platform::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    return group;
}

Ref<platform::Text> text(platform::Engine& engine, const std::string& name, SceneObject& parent,
                         Vec2 position, Vec2 size, const std::string& words, int fontSize, Color color,
                         bool bold = false) {
    auto& label = ui_kit::label(engine, name, parent, position, size, words, fontSize, color);
    label.bold = bold;
    label.outline = bold;
    return Ref<platform::Text>(&label);
}

// A flat badge marking paid content, as every advert must carry.
void adBadge(platform::Engine& engine, SceneObject& parent, Vec2 position, Vec2 size) {
    auto& badge = ui_kit::box(engine, "AdBadge", parent, position, size);
    ui_kit::picture(badge, ui_kit::gold());
    text(engine, "Label", badge, {0, 0}, size, "AD", static_cast<int>(size.y * 0.6f), ui_kit::ink())
        .get()
        ->bold = true;
}

// Holds `node` at `corner` of its parent (0 or 1 along each axis), `offset` from it.
void pinToCorner(const Ref<SceneObject>& node, Vec2 corner, Vec2 offset) {
    auto* rect = node ? node->getComponent<platform::RectTransform>() : nullptr;
    if (rect == nullptr)
        return;
    rect->anchorMin = corner;
    rect->anchorMax = corner;
    rect->pivot = corner;
    rect->anchoredPosition = offset;
}

void buildCard(platform::Engine& engine, SceneObject& canvas, HouseAdvertCard& view) {
    auto& root = ui_kit::fill(engine, "HouseAdvert_Card", canvas);
    ui_kit::picture(root, Color::black());
    view.cgCard = Ref<platform::CanvasGroup>(&hiddenGroup(root));

    auto& backdrop = ui_kit::fill(engine, "Backdrop", root);
    view.imgBackdrop = Ref<platform::Image>(&ui_kit::picture(backdrop, Color{0.55f, 0.5f, 0.65f, 1.0f}));
    // The column runs from just right of the singer to the screen's right edge
    // and over its whole height, on a screen wider or taller than 16:9 too.
    auto& column = ui_kit::box(engine, "Column", root, {COLUMN_X - 560, 0}, {560 - COLUMN_X, 0});
    if (auto* rect = column.getComponent<platform::RectTransform>()) {
        rect->anchorMin = {0.5f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->pivot = {0.0f, 0.5f};
    }
    ui_kit::picture(column, Color::fromBytes(12, 8, 28, 200));
    auto& singer = ui_kit::box(engine, "Character", root, {-480, -70}, {760, 820});
    auto& singerImage = ui_kit::picture(singer, Color::white());
    singerImage.preserveAspect = true;
    view.imgCharacter = Ref<platform::Image>(&singerImage);

    // The badge and the close button keep to the top corners of the safe area, clear of a notch.
    auto& corners = ui_kit::fill(engine, "SafeArea", root);
    corners.addComponent<platform::SafeAreaFit>();
    adBadge(engine, corners, {-885, 495}, {110, 56});
    pinToCorner(corners.findChild("AdBadge"), {0.0f, 1.0f}, {20.0f, -17.0f});
    auto& icon = ui_kit::box(engine, "Icon", root, {COLUMN_X, 300}, {170, 170});
    view.imgIcon = Ref<platform::Image>(&ui_kit::picture(icon, Color::white()));
    view.txtPresents = text(engine, "txtPresents", root, {COLUMN_X, 175}, {900, 60}, "NEW IN FREE PLAY", 40,
                            ui_kit::accent(), true);
    view.txtTitle =
        text(engine, "txtTitle", root, {COLUMN_X, 80}, {1000, 130}, "", 104, ui_kit::gold(), true);
    view.txtTagline = text(engine, "txtTagline", root, {COLUMN_X, -60}, {900, 150}, "", 46, ui_kit::paper());
    auto& play = ui_kit::button(engine, "btn_PlayNow", root, {COLUMN_X, -210}, {560, 110},
                                "art/ui/advert/button_play", [ref = Ref<HouseAdvertCard>(&view)] {
                                    if (auto* card = ref.get())
                                        card->Button_PlayNow();
                                });
    text(engine, "Caption", play.object(), {0, 4}, {560, 110}, "PLAY NOW", 46, Color::white(), true);

    auto& bar = ui_kit::box(engine, "Progress", root, {COLUMN_X, -330}, {PROGRESS_WIDTH + 8, 30});
    ui_kit::picture(bar, ui_kit::ink());
    auto& fill = ui_kit::box(engine, "Fill", bar, {0, 0}, {0, 22});
    ui_kit::picture(fill, ui_kit::gold());
    view.progressFill = Ref<platform::RectTransform>(fill.getComponent<platform::RectTransform>());
    view.progressWidth = PROGRESS_WIDTH;
    view.txtStatus = text(engine, "txtStatus", root, {COLUMN_X, -395}, {900, 60}, "", 38, ui_kit::paper());

    // Its caption counts the seconds down, then says CLOSE (or SKIP), over a plate drawn without words.
    auto& close = ui_kit::button(engine, "btn_CloseAdvert", corners, {810, 485}, {220, 80},
                                 "art/ui/advert/button_close", [&engine] {
                                     if (auto* house = platform::HouseAdvertService::find(engine))
                                         house->closeCard();
                                 });
    text(engine, "Caption", close.object(), {0, 3}, {220, 80}, "CLOSE", 34, Color::white(), true);
    pinToCorner(Ref<SceneObject>(&close.object()), {1.0f, 1.0f}, {-40.0f, -15.0f});
    view.btnClose = Ref<platform::Button>(&close);
    view.txtClose = Ref<platform::Text>(close.object().children().front()->getComponent<platform::Text>());
}

void buildBanner(platform::Engine& engine, SceneObject& canvas, HouseAdvertCard& view) {
    constexpr Vec2 STRIP{ui_kit::REFERENCE_RESOLUTION.x, ui_kit::BANNER_HEIGHT};
    // Inside the safe area: above a phone's home indicator, clear of its notch and the player's margin.
    auto& area = ui_kit::fill(engine, "BannerSafeArea", canvas);
    area.addComponent<platform::SafeAreaFit>();
    auto& strip = ui_kit::box(engine, "HouseAdvert_Banner", area, {0, STRIP.y / 2}, STRIP);
    // Along the bottom edge and across the whole width, whatever the screen's shape.
    if (auto* rect = strip.getComponent<platform::RectTransform>()) {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 0.0f};
        rect->sizeDelta = {0.0f, STRIP.y};
    }
    view.imgBannerBack = Ref<platform::Image>(&ui_kit::picture(strip, Color::black()));
    view.cgBanner = Ref<platform::CanvasGroup>(&hiddenGroup(strip));
    auto& tap = strip.addComponent<platform::Button>();
    tap.onClick.addPersistentListener([ref = Ref<HouseAdvertCard>(&view)] {
        if (auto* card = ref.get())
            card->Button_Banner();
    });
    auto& edge = ui_kit::box(engine, "Edge", strip, {0, STRIP.y / 2 - 2}, {0, 4});
    if (auto* rect = edge.getComponent<platform::RectTransform>()) {
        rect->anchorMin = {0.0f, 0.5f};
        rect->anchorMax = {1.0f, 0.5f};
    }
    ui_kit::picture(edge, ui_kit::accent());
    adBadge(engine, strip, {-905, 0}, {64, 36});
    auto& icon = ui_kit::box(engine, "Icon", strip, {-828, 0}, {62, 62});
    view.imgBannerIcon = Ref<platform::Image>(&ui_kit::picture(icon, Color::white()));
    view.txtBanner = text(engine, "txtBanner", strip, {40, 0}, {1600, 80}, "", 34, ui_kit::paper(), true);
}

// The medium rectangle: a small card of one song in the bottom-right corner,
// above the banner, shown only while a popup asks for it.
void buildMRec(platform::Engine& engine, SceneObject& canvas, HouseAdvertCard& view) {
    // Its corner is the safe area's, so a notch or the player's screen margin never cuts it.
    auto& corner = ui_kit::fill(engine, "MRecSafeArea", canvas);
    corner.addComponent<platform::SafeAreaFit>();
    auto& box = ui_kit::box(engine, "HouseAdvert_MRec", corner, {0, 0}, MREC_SIZE);
    if (auto* rect = box.getComponent<platform::RectTransform>()) {
        rect->anchorMin = {1.0f, 0.0f};
        rect->anchorMax = {1.0f, 0.0f};
        rect->anchoredPosition = {-MREC_SIZE.x / 2 - MREC_MARGIN,
                                  ui_kit::BANNER_HEIGHT + MREC_SIZE.y / 2 + MREC_MARGIN};
    }
    ui_kit::picture(box, ui_kit::ink());
    view.cgMRec = Ref<platform::CanvasGroup>(&hiddenGroup(box));
    auto& tap = box.addComponent<platform::Button>();
    tap.onClick.addPersistentListener([ref = Ref<HouseAdvertCard>(&view)] {
        if (auto* card = ref.get())
            card->Button_MRec();
    });
    auto& backdrop = ui_kit::box(engine, "Backdrop", box, {0, 0}, {MREC_SIZE.x - 8, MREC_SIZE.y - 8});
    view.imgMRecBackdrop = Ref<platform::Image>(&ui_kit::picture(backdrop, Color{0.55f, 0.5f, 0.65f, 1.0f}));
    auto& shade = ui_kit::box(engine, "Shade", box, {0, -70}, {MREC_SIZE.x - 8, 200});
    ui_kit::picture(shade, Color::fromBytes(12, 8, 28, 210));
    adBadge(engine, box, {-MREC_SIZE.x / 2 + 44, MREC_SIZE.y / 2 - 28}, {64, 36});
    auto& icon = ui_kit::box(engine, "Icon", box, {MREC_SIZE.x / 2 - 60, MREC_SIZE.y / 2 - 60}, {90, 90});
    view.imgMRecIcon = Ref<platform::Image>(&ui_kit::picture(icon, Color::white()));
    view.txtMRecTitle =
        text(engine, "txtTitle", box, {0, -20}, {MREC_SIZE.x - 30, 60}, "", 44, ui_kit::gold(), true);
    view.txtMRecTagline =
        text(engine, "txtTagline", box, {0, -95}, {MREC_SIZE.x - 30, 80}, "", 24, ui_kit::paper());
    text(engine, "txtPlay", box, {0, -150}, {MREC_SIZE.x - 30, 40}, "TAP TO PLAY", 28, ui_kit::accent(),
         true);
}

// The overlay shown while a rewarded advert is awaited.
Ref<platform::CanvasGroup> buildWaitOverlay(platform::Engine& engine, SceneObject& canvas) {
    auto& root = ui_kit::fill(engine, "cgLoadingAds", canvas);
    ui_kit::picture(root, ui_kit::dim());
    text(engine, "txtLoading", root, {0, 0}, {1200, 120}, "Loading video...", 64, ui_kit::paper(), true);
    return Ref<platform::CanvasGroup>(&hiddenGroup(root));
}

// Opens `popup`, while it is there, when called.
template <class Popup> std::function<void()> openOnCall(Ref<Popup> popup) {
    return [popup] {
        if (auto* panel = popup.get())
            panel->OpenUI();
    };
}

} // namespace

Ref<AdvertManager> buildAdvertManager(platform::Engine& engine) {
    auto& notices = ui_kit::canvas(engine, "AdvertNotices", ADVERT_NOTICE_CANVAS_ORDER);
    engine.dontDestroyOnLoad(notices);
    auto& house = ui_kit::canvas(engine, "HouseAdverts", HOUSE_ADVERT_CANVAS_ORDER);
    engine.dontDestroyOnLoad(house);
    // Shrinks with the HUD and the popups when the safe area leaves them too little
    // room, so the banner's strip under them shrinks alike and never covers them.
    house.addComponent<SafeAreaCanvas>();
    auto& view = house.addComponent<HouseAdvertCard>();
    buildBanner(engine, house, view);
    buildMRec(engine, house, view);
    buildCard(engine, house, view);
    view.isSongLocked = [&engine](const std::string& song) { return MenuHome::IsSongLocked(engine, song); };
    view.showSong = [](const std::string& song) {
        auto* menu = ObjectPooling::MenuHome.as<MenuHome>().get();
        return menu != nullptr && menu->ShowAdvertisedSong(song);
    };
    if (auto* service = platform::HouseAdvertService::find(engine))
        service->setView(Ref<platform::Component>(&view));

    auto& object = engine.createObject("AdvertManager");
    engine.dontDestroyOnLoad(object);
    platform::Engine::AwakeBatch batch(engine);
    auto& manager = object.addComponent<AdvertManager>();
    manager.cgLoadingAds = buildWaitOverlay(engine, notices);
    manager.popupNoInternet = openOnCall(buildNoInternetPopup(engine, notices));
    manager.popupNotAvaiableVideo = openOnCall(buildNotLoadVideoPopup(engine, notices));
    return Ref<AdvertManager>(&manager);
}
