// The loading overlay and the popups: their objects, layout, art and wiring.
#include "scenes/Templates.h"

#include <memory>
#include <string>

#include "gameplay/BaseEnemy.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTweens.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaFit.h"
#include "platform/ui/Slider.h"
#include "scenes/TemplatesUi.h"
#include "sound/SoundManager.h"
#include "ui/Loading.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupNotLoadVideo.h"
#include "ui/PopupNotice.h"
#include "ui/Popup_FailGame.h"
#include "ui/Popup_PauseGame.h"
#include "ui/Popup_WinGame.h"

using platform::Ref;
using platform::SceneObject;
using platform::Vec2;

namespace {

// The loader's canvas is drawn in front of every scene's canvas.
constexpr int LOADING_CANVAS_ORDER = 1000;

// A closed popup: a full-screen dimmed group (which also swallows touches
// while open) holding a card.
template <typename Panel>
Panel& popupRoot(platform::Engine& engine, const std::string& name, SceneObject& parent) {
    auto& root = ui_kit::fill(engine, name, parent);
    ui_kit::picture(root, ui_kit::dim());
    auto& group = root.addComponent<platform::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    return root.addComponent<Panel>();
}

// Result and pause panels are 900 x 640 with their title drawn in; the inset
// below the title (centre 40 units under the panel's) takes the text.
constexpr Vec2 PANEL_SIZE{900, 640};
constexpr Vec2 BUTTON_SIZE{300, 120};
// The panel art's body (under its ribbon, 60..628 of its 640 rows): the timing card beside it matches it.
constexpr float PANEL_BODY_HEIGHT = 568;
constexpr float PANEL_BODY_OFFSET = PANEL_SIZE.y / 2 - (60 + PANEL_BODY_HEIGHT / 2);
// The panel sits high so the buttons below it fit on screen; the buttons'
// parent is the frame their (moved) positions are given in.
constexpr Vec2 PANEL_POSITION{0, 200};
constexpr Vec2 BUTTONS_POSITION{0, 40};
// The result popups' bottom row of buttons, clear of the advert banner.
constexpr float BOTTOM_ROW_Y =
    -ui_kit::REFERENCE_RESOLUTION.y / 2 + ui_kit::BANNER_HEIGHT + 24 + BUTTON_SIZE.y / 2 - BUTTONS_POSITION.y;

// The fail popup's last-song layout moves Home to (0, -475) and Restart to
// (0, -250) of its buttons' frame: that frame stands just high enough for
// Home to clear the banner on the shortest canvas (16:9 and wider), and the
// panel just above Restart.
constexpr float FAIL_BUTTONS_Y = -ui_kit::REFERENCE_RESOLUTION.y / 2 + ui_kit::BANNER_HEIGHT + 8 +
                                 BUTTON_SIZE.y / 2 - Popup_FailGame::POS_HOME_LAST_SONG.y;
constexpr float FAIL_PANEL_Y =
    FAIL_BUTTONS_Y + Popup_FailGame::POS_RESTART_LAST_SONG.y + BUTTON_SIZE.y / 2 + 8 + PANEL_SIZE.y / 2;
static_assert(FAIL_PANEL_Y + PANEL_SIZE.y / 2 <= ui_kit::REFERENCE_RESOLUTION.y / 2,
              "the panel fits on screen");
constexpr float FAIL_BOTTOM_ROW_Y = BOTTOM_ROW_Y + BUTTONS_POSITION.y - FAIL_BUTTONS_Y;

// What a result or pause popup shows, laid out from the centre of the safe
// area; the popup's dimming still covers the whole screen.
SceneObject& safeArea(platform::Engine& engine, SceneObject& root) {
    auto& area = ui_kit::fill(engine, "SafeArea", root);
    area.addComponent<platform::SafeAreaFit>();
    return area;
}

SceneObject& panel(platform::Engine& engine, SceneObject& parent, const std::string& picturePath,
                   Vec2 position = PANEL_POSITION) {
    auto& node = ui_kit::box(engine, "Panel", parent, position, PANEL_SIZE);
    ui_kit::picture(node, platform::Color::white(), picturePath);
    return node;
}

// A plain card for the notices, which have no art of their own.
SceneObject& card(platform::Engine& engine, SceneObject& parent, Vec2 size) {
    auto& node = ui_kit::box(engine, "Card", parent, {0, 0}, size);
    ui_kit::picture(node, ui_kit::ink());
    auto& inner = ui_kit::box(engine, "Inner", node, {0, 0}, {size.x - 16, size.y - 16});
    ui_kit::picture(inner, ui_kit::paper());
    return inner;
}

Ref<platform::Text> outlined(platform::Text& text) {
    text.outline = true;
    text.bold = true;
    return Ref<platform::Text>(&text);
}

// Runs `call` on the panel while it exists; buttons outlive nothing they hold.
template <typename Panel> std::function<void()> on(Panel& panel, void (Panel::*call)()) {
    return [ref = Ref<Panel>(&panel), call] {
        if (auto* target = ref.get())
            (target->*call)();
    };
}

// The clip at a "Sounds/" address, put on `assign` once it has loaded.
void loadSound(platform::Engine& engine, const std::string& name,
               std::function<void(std::shared_ptr<const platform::AudioClip>)> assign) {
    engine.assets()
        .loadAudioClip("Sounds/" + name)
        .completed([assign = std::move(assign)](platform::AsyncOperationHandle<platform::AudioClip>& done) {
            if (done.status() == platform::AsyncStatus::Succeeded)
                assign(done.result());
        });
}

Ref<platform::AudioSource> popupMusic(platform::Engine& engine, SceneObject& root, const std::string& clip) {
    auto& source = root.addComponent<platform::AudioSource>();
    source.volume = 0.0f;
    source.loop = true;
    source.group = platform::AudioGroup::Music;
    const Ref<platform::AudioSource> ref(&source);
    loadSound(engine, clip, [ref](auto loaded) {
        if (auto* player = ref.get())
            player->clip = std::move(loaded);
    });
    return ref;
}

// Effects that may overlap: a countdown step over a tap over a miss.
constexpr int EFFECT_PLAYERS = 4;

// A coin picture with the balance beside it.
Ref<platform::Text> coinBalance(platform::Engine& engine, SceneObject& parent, Vec2 position) {
    // Said in words: a bare number under the win's "+20" reads as what was won.
    auto& caption = ui_kit::label(engine, "txtCoinsCaption", parent, {position.x - 200, position.y},
                                  {300, 60}, "YOUR COINS", 34, ui_kit::paper());
    caption.alignment = platform::TextAlignment::MiddleRight;
    outlined(caption);
    auto& coin = ui_kit::box(engine, "Coin", parent, position, {64, 64});
    ui_kit::picture(coin, platform::Color::white(), "art/ui/coin");
    auto& text = ui_kit::label(engine, "txtUserCoin", parent, {position.x + 134, position.y}, {180, 70}, "0",
                               48, ui_kit::paper());
    text.alignment = platform::TextAlignment::MiddleLeft;
    return outlined(text);
}

} // namespace

Ref<SoundManager> buildSoundManager(platform::Engine& engine) {
    auto& root = engine.createObject("SoundManager");
    engine.dontDestroyOnLoad(root);
    auto& sound = root.addComponent<SoundManager>();
    for (int i = 0; i < EFFECT_PLAYERS; ++i) {
        auto& player = engine.createObject("Fx" + std::to_string(i), Ref<SceneObject>(&root));
        sound.listFxSound.emplace_back(&player.addComponent<platform::AudioSource>());
    }
    auto& music = engine.createObject("Music", Ref<SceneObject>(&root));
    auto& bg = music.addComponent<platform::AudioSource>();
    bg.volume = 0.0f;
    bg.group = platform::AudioGroup::Music;
    sound.audioSourceBg = Ref<platform::AudioSource>(&bg);

    const Ref<SoundManager> ref(&sound);
    using Clip = SoundManager::Clip SoundManager::*;
    const std::pair<const char*, Clip> effects[] = {
        {"intro1", &SoundManager::intro1},       {"intro2", &SoundManager::intro2},
        {"intro3", &SoundManager::intro3},       {"introGo", &SoundManager::introGo},
        {"tap_start", &SoundManager::tap_start}, {"scrollmenu", &SoundManager::scrollmenu},
        {"missNote1", &SoundManager::missNote1},
    };
    for (const auto& effect : effects) {
        const auto field = effect.second;
        loadSound(engine, effect.first, [ref, field](auto clip) {
            if (auto* target = ref.get())
                target->*field = std::move(clip);
        });
    }
    loadSound(engine, "menuMusic", [ref](auto clip) {
        if (auto* target = ref.get())
            target->useMenuMusic(std::move(clip));
    });
    return ref;
}

Ref<Loading> buildLoadingOverlay(platform::Engine& engine) {
    auto& root = ui_kit::canvas(engine, "Loading", LOADING_CANVAS_ORDER);
    // Up from the first frame: the game opens on the loading screen.
    auto& group = root.addComponent<platform::CanvasGroup>();
    group.alpha = 1.0f;
    group.blocksRaycasts = true;

    auto& backdrop = ui_kit::fill(engine, "Backdrop", root);
    ui_kit::picture(backdrop, platform::Color::white(), "art/ui/loading_bg");

    auto& frame = ui_kit::box(engine, "sliderProgress", root, {0, -400}, {900, 60});
    ui_kit::picture(frame, platform::Color::white(), "art/ui/progress_frame");
    auto& window = ui_kit::box(engine, "Window", frame, {0, 0}, {880, 40});
    auto& bar = ui_kit::fill(engine, "Fill", window);
    ui_kit::picture(bar, platform::Color::white(), "art/ui/progress_fill");
    auto& slider = frame.addComponent<platform::Slider>();
    slider.fillRect = Ref<platform::RectTransform>(bar.getComponent<platform::RectTransform>());
    slider.setValue(0.0f);

    auto& loading = root.addComponent<Loading>();
    loading.sliderProgress = Ref<platform::Slider>(&slider);
    loading.txtStatus = Ref<platform::Text>(
        &ui_kit::label(engine, "TxtStatus", root, {0, -320}, {1400, 80}, "", 48, ui_kit::paper()));
    loading.popupNotice = buildNoticePopup(engine, root);
    loading.characterOf = [](SceneObject& instance) -> platform::Component* {
        return instance.getComponent<BaseEnemy>();
    };
    // Outside the overlay's group, which would hide it whenever the overlay is.
    loading.generalNotice =
        buildNoticePopup(engine, ui_kit::canvas(engine, "Notices", LOADING_CANVAS_ORDER + 1));
    return Ref<Loading>(&loading);
}

Ref<PopupNotice> buildNoticePopup(platform::Engine& engine, SceneObject& canvas) {
    auto& notice = popupRoot<PopupNotice>(engine, "PopupNotice", canvas);
    auto& body = card(engine, notice.object(), {1200, 560});
    notice.txtTitle = Ref<platform::Text>(
        &ui_kit::label(engine, "txtTitle", body, {0, 180}, {1100, 100}, "", 60, ui_kit::accent()));
    notice.txtTitle->bold = true;
    notice.txtMessage = Ref<platform::Text>(
        &ui_kit::label(engine, "txtMessage", body, {0, 20}, {1100, 200}, "", 36, ui_kit::ink()));
    ui_kit::button(engine, "btn_Ok", body, {0, -180}, {360, 120}, "OK", ui_kit::accent(),
                   on(notice, &PopupNotice::Button_Ok));
    // Escape closes the notice alone, as its OK does; the panel beneath stays.
    notice.onEscape = on(notice, &PopupNotice::Button_Ok);
    return Ref<PopupNotice>(&notice);
}

// The timing card beside a result panel: accuracy, mean error, histogram
// and the offer to adjust the offset.
// Drawn in its panel's colours (`picturePath`), its words white and outlined like the panel's.
Ref<HitTimingView> timingCard(platform::Engine& engine, SceneObject& root, float panelY,
                              const std::string& picturePath) {
    auto& node = ui_kit::box(engine, "Timing", root, {PANEL_SIZE.x / 2 + 260, panelY + PANEL_BODY_OFFSET},
                             {460, PANEL_BODY_HEIGHT});
    ui_kit::picture(node, platform::Color::white(), picturePath);
    auto& inner = ui_kit::box(engine, "Inner", node, {0, 0}, {444, PANEL_BODY_HEIGHT - 16});
    auto& view = node.addComponent<HitTimingView>();
    view.txtAccuracy =
        outlined(ui_kit::label(engine, "txtAccuracy", inner, {0, 220}, {420, 70}, "", 44, ui_kit::paper()));
    view.txtMean =
        outlined(ui_kit::label(engine, "txtMean", inner, {0, 145}, {420, 80}, "", 26, ui_kit::paper()));
    auto& chart = ui_kit::box(engine, "Histogram", inner, {0, -25}, {400, HitTimingView::BAR_MAX_HEIGHT});
    constexpr float BAR_WIDTH = 400.0f / HISTOGRAM_BINS;
    for (int bin = 0; bin < HISTOGRAM_BINS; ++bin) {
        auto& bar = ui_kit::box(engine, "Bar" + std::to_string(bin), chart,
                                {-200 + BAR_WIDTH * (static_cast<float>(bin) + 0.5f), 0}, {BAR_WIDTH - 6, 4});
        // The bins either side of 0 (on the beat) stand out.
        ui_kit::picture(bar, bin == HISTOGRAM_BINS / 2 - 1 || bin == HISTOGRAM_BINS / 2 ? ui_kit::accent()
                                                                                        : ui_kit::dim());
        view.bars[static_cast<std::size_t>(bin)] = Ref<SceneObject>(&bar);
    }
    ui_kit::label(engine, "txtEarly", inner, {-130, -140}, {160, 40}, "early", 26, ui_kit::paper());
    ui_kit::label(engine, "txtLate", inner, {130, -140}, {160, 40}, "late", 26, ui_kit::paper());
    // Between the histogram's inset (down to -162) and the card's frame with its rounded corners.
    constexpr Vec2 ADJUST_SIZE{380, 64};
    auto& adjust = ui_kit::button(engine, "btn_AdjustOffset", inner, {0, -204}, ADJUST_SIZE,
                                  "art/ui/timing_adjust", on(view, &HitTimingView::Button_AdjustOffset));
    view.btnAdjust = Ref<platform::Button>(&adjust);
    // White and outlined like the captions of the popups' buttons.
    view.txtAdjust = outlined(
        ui_kit::label(engine, "txtAdjust", adjust.object(), {0, 3}, ADJUST_SIZE, "", 30, ui_kit::paper()));
    adjust.object().setActive(false);
    return Ref<HitTimingView>(&view);
}

Ref<Popup_WinGame> buildWinPopup(platform::Engine& engine, SceneObject& canvas) {
    auto& popup = popupRoot<Popup_WinGame>(engine, "Popup_WinGame", canvas);
    popup.m_IDPopup = IDPOPUP::WinGame;
    popup.audioSource = popupMusic(engine, popup.object(), "winJingle");
    auto& content = safeArea(engine, popup.object());
    auto& body = panel(engine, content, "art/ui/popup_win");
    popup.txtScore =
        outlined(ui_kit::label(engine, "txtScore", body, {0, 80}, {760, 80}, "Score:0", 56, ui_kit::paper()));
    auto& claimCoin = ui_kit::box(engine, "ClaimCoin", body, {-100, -30}, {100, 100});
    ui_kit::picture(claimCoin, platform::Color::white(), "art/ui/coin");
    popup.txtCoinClaim = outlined(
        ui_kit::label(engine, "txtCoinClaim", body, {80, -30}, {240, 100}, "+0", 72, ui_kit::gold()));
    popup.txtUserCoin = coinBalance(engine, body, {-90, -150});
    popup.timing = timingCard(engine, content, PANEL_POSITION.y, "art/ui/timing_win");

    auto& buttons = ui_kit::box(engine, "Buttons", content, BUTTONS_POSITION, {1200, 1000});
    ui_kit::button(engine, "btn_Claim_x5", buttons, {0, -250}, BUTTON_SIZE, "art/ui/button_x5",
                   on(popup, &Popup_WinGame::Button_Claim_x5));
    ui_kit::button(engine, "btn_Home", buttons, {-330, BOTTOM_ROW_Y}, BUTTON_SIZE, "art/ui/button_home",
                   on(popup, &Popup_WinGame::Button_Home));
    ui_kit::button(engine, "btn_Replay", buttons, {0, BOTTOM_ROW_Y}, BUTTON_SIZE, "art/ui/button_replay",
                   on(popup, &Popup_WinGame::Button_Replay));
    ui_kit::button(engine, "btn_Next", buttons, {330, BOTTOM_ROW_Y}, BUTTON_SIZE, "art/ui/button_next",
                   on(popup, &Popup_WinGame::Button_Next));
    return Ref<Popup_WinGame>(&popup);
}

Ref<Popup_FailGame> buildFailPopup(platform::Engine& engine, SceneObject& canvas) {
    auto& popup = popupRoot<Popup_FailGame>(engine, "Popup_FailGame", canvas);
    popup.m_IDPopup = IDPOPUP::LoseGame;
    popup.audioSource = popupMusic(engine, popup.object(), "failLoop");
    const Ref<Popup_FailGame> ref(&popup);
    loadSound(engine, "gameOver", [ref](auto clip) {
        if (auto* target = ref.get())
            target->acGameOver = std::move(clip);
    });
    auto& content = safeArea(engine, popup.object());
    auto& body = panel(engine, content, "art/ui/popup_fail", {0, FAIL_PANEL_Y});
    popup.txtScore =
        outlined(ui_kit::label(engine, "txtScore", body, {0, 40}, {760, 80}, "Score:0", 56, ui_kit::paper()));
    popup.txtUserCoin = coinBalance(engine, body, {-90, -100});
    popup.timing = timingCard(engine, content, FAIL_PANEL_Y, "art/ui/timing_fail");

    auto& buttons = ui_kit::box(engine, "Buttons", content, {0, FAIL_BUTTONS_Y}, {1200, 1000});
    popup.btn_Skip =
        Ref<platform::Button>(&ui_kit::button(engine, "btn_Skip", buttons, {0, -250}, BUTTON_SIZE,
                                              "art/ui/button_skip", on(popup, &Popup_FailGame::Button_Skip)));
    popup.btn_Restart = Ref<platform::Button>(
        &ui_kit::button(engine, "btn_Restart", buttons, {-170, FAIL_BOTTOM_ROW_Y}, BUTTON_SIZE,
                        "art/ui/button_restart", on(popup, &Popup_FailGame::Button_Restart)));
    popup.btn_Home = Ref<platform::Button>(
        &ui_kit::button(engine, "btn_Home", buttons, {170, FAIL_BOTTOM_ROW_Y}, BUTTON_SIZE,
                        "art/ui/button_home", on(popup, &Popup_FailGame::Button_Home)));
    return ref;
}

Ref<Popup_PauseGame> buildPausePopup(platform::Engine& engine, SceneObject& canvas) {
    auto& popup = popupRoot<Popup_PauseGame>(engine, "Popup_PauseGame", canvas);
    popup.m_IDPopup = IDPOPUP::Pause;
    auto& content = safeArea(engine, popup.object());
    auto& body = panel(engine, content, "art/ui/popup_pause");
    popup.txtSong =
        outlined(ui_kit::label(engine, "txtSong", body, {0, 40}, {760, 150}, "", 52, ui_kit::paper()));
    popup.txtStanding =
        outlined(ui_kit::label(engine, "txtStanding", body, {0, -120}, {760, 70}, "", 40, ui_kit::gold()));
    auto& buttons = ui_kit::box(engine, "Buttons", content, BUTTONS_POSITION, {1200, 1000});
    ui_kit::button(engine, "btn_Continue", buttons, {-170, -250}, BUTTON_SIZE, "art/ui/button_continue",
                   on(popup, &Popup_PauseGame::Button_Continune));
    ui_kit::button(engine, "btn_Home", buttons, {170, -250}, BUTTON_SIZE, "art/ui/button_home",
                   on(popup, &Popup_PauseGame::Button_Home));
    ui_kit::button(engine, "btn_Restart", buttons, {-170, BOTTOM_ROW_Y}, BUTTON_SIZE, "art/ui/button_restart",
                   on(popup, &Popup_PauseGame::Button_Restart));
    ui_kit::button(engine, "btn_Options", buttons, {170, BOTTOM_ROW_Y}, BUTTON_SIZE, "art/ui/button_options",
                   on(popup, &Popup_PauseGame::Button_Options));
    return Ref<Popup_PauseGame>(&popup);
}

namespace {

// The two advert notices: a line and a button that closes them.
template <typename Panel>
Ref<Panel> advertNotice(platform::Engine& engine, SceneObject& canvas, const std::string& name,
                        const std::string& message) {
    auto& popup = popupRoot<Panel>(engine, name, canvas);
    auto& body = card(engine, popup.object(), {1000, 460});
    ui_kit::label(engine, "Message", body, {0, 70}, {900, 200}, message, 48, ui_kit::ink());
    ui_kit::button(engine, "btn_Ok", body, {0, -130}, {360, 120}, "OK", ui_kit::accent(),
                   on<PanelBase>(popup, &PanelBase::CloseUI));
    popup.onEscape = on<PanelBase>(popup, &PanelBase::CloseUI);
    return Ref<Panel>(&popup);
}

} // namespace

Ref<PopupNoInternet> buildNoInternetPopup(platform::Engine& engine, SceneObject& canvas) {
    return advertNotice<PopupNoInternet>(engine, canvas, "PopupNoInternet",
                                         "No internet connection.\nPlease check it and try again.");
}

Ref<PopupNotLoadVideo> buildNotLoadVideoPopup(platform::Engine& engine, SceneObject& canvas) {
    return advertNotice<PopupNotLoadVideo>(engine, canvas, "PopupNotLoadVideo",
                                           "No video is available right now.\nPlease try again later.");
}
