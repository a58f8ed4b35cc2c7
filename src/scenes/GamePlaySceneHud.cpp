// The HUD canvas of the gameplay scene.
#include <string>
#include <utility>

#include "gameplay/CameraScale.h"
#include "gameplay/GameManger.h"
#include "gameplay/ScreenFit.h"
#include "gameplay/TargetArrow.h"
#include "platform/core/Color.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaFit.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlaySceneKeys.h"
#include "scenes/GamePlaySceneLayout.h"
#include "scenes/GamePlaySceneParts.h"
#include "scenes/HomeSceneParts.h"
#include "scenes/LaneKeyHints.h"
#include "scenes/Templates.h"
#include "scenes/TemplatesUi.h"
#include "ui/HiddenUnderPanel.h"
#include "ui/MenuKeys.h"
#include "ui/PanelOptions.h"
#include "ui/Popup_Conversation.h"
#include "ui/Popup_PauseGame.h"
#include "ui/SafeAreaCanvas.h"

namespace {

using platform::Vec2;

struct Anchors {
    Vec2 min;
    Vec2 max;
    Vec2 pivot;
};
constexpr Anchors TOP_CENTRE{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}};
constexpr Anchors TOP_RIGHT{{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}};
constexpr Anchors BOTTOM_CENTRE{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}};
constexpr Anchors BOTTOM_LEFT{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
constexpr Anchors STRETCH{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}};

const platform::Color HUD_TEXT = platform::Color::white();

platform::SceneObject& rect(platform::Engine& engine, platform::SceneObject& parent, const std::string& name,
                            const Anchors& anchors, Vec2 position, Vec2 size) {
    auto& object = engine.createObject(name, platform::Ref<platform::SceneObject>(&parent));
    auto& layout = object.addComponent<platform::RectTransform>();
    layout.anchorMin = anchors.min;
    layout.anchorMax = anchors.max;
    layout.pivot = anchors.pivot;
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
    return object;
}

platform::Text& label(platform::Engine& engine, platform::SceneObject& parent, const std::string& name,
                      const Anchors& anchors, Vec2 position, Vec2 size, float fontSize,
                      const std::string& text) {
    auto& object = rect(engine, parent, name, anchors, position, size);
    auto& words = object.addComponent<platform::Text>();
    words.text = text;
    words.fontSize = fontSize;
    words.color = HUD_TEXT;
    words.outline = true;
    words.bold = true;
    return words;
}

platform::Image& picture(platform::Engine& engine, platform::SceneObject& parent, const std::string& name,
                         const Anchors& anchors, Vec2 position, Vec2 size, platform::Color color) {
    auto& object = rect(engine, parent, name, anchors, position, size);
    auto& image = object.addComponent<platform::Image>();
    image.color = color;
    return image;
}

// The tug-of-war bar: the opponent's red grows from the left over the
// player's green. The icons ride on the edge between the two, each on its
// own side, so they show who is ahead without any code moving them.
void buildHealthBar(platform::Engine& engine, platform::SceneObject& canvas, GameManger& game,
                    const ScenePictures& pictures) {
    constexpr Vec2 BAR_AT{0.0f, ui_kit::BANNER_HEIGHT + 96.0f};
    constexpr Vec2 FRAME_SIZE{820.0f, 60.0f};
    // The frame's see-through window is 10 px in from each edge.
    constexpr Vec2 WINDOW_INSET{-20.0f, -20.0f};
    constexpr float ICON = 130.0f;
    constexpr float ICON_FROM_EDGE = 52.0f;
    const platform::Color white = platform::Color::white();

    auto& bar = rect(engine, canvas, "HealthBar", BOTTOM_CENTRE, BAR_AT, FRAME_SIZE);
    auto& back = picture(engine, bar, "PlayerSide", STRETCH, {0.0f, 0.0f}, WINDOW_INSET, white);
    back.picture = pictures->healthPlayer;
    back.raycastTarget = false;
    auto& area = rect(engine, bar, "FillArea", STRETCH, {0.0f, 0.0f}, WINDOW_INSET);
    const Anchors fromLeft{{0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.5f}};
    auto& fill = picture(engine, area, "OpponentSide", fromLeft, {0.0f, 0.0f}, {0.0f, 0.0f}, white);
    fill.picture = pictures->healthOpponent;
    fill.raycastTarget = false;
    auto& frame = picture(engine, bar, "Frame", STRETCH, {0.0f, 0.0f}, {0.0f, 0.0f}, white);
    frame.picture = pictures->healthFrame;
    frame.raycastTarget = false;

    auto& slider = bar.addComponent<platform::Slider>();
    slider.fillRect =
        platform::Ref<platform::RectTransform>(fill.object().getComponent<platform::RectTransform>());
    slider.minValue = 0.0f;
    slider.maxValue = SongScore::HEALTH_MAX;
    slider.setValue(SongScore::HEALTH_START);
    game.hud().sliderScore = platform::Ref<platform::Slider>(&slider);

    const Anchors onEdge{{1.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}};
    auto& enemyIcon =
        picture(engine, fill.object(), "IconEnemy", onEdge, {-ICON_FROM_EDGE, 0.0f}, {ICON, ICON}, white);
    auto& playerIcon =
        picture(engine, fill.object(), "IconMain", onEdge, {ICON_FROM_EDGE, 0.0f}, {ICON, ICON}, white);
    for (auto* icon : {&enemyIcon, &playerIcon}) {
        icon->preserveAspect = true;
        icon->raycastTarget = false;
    }
    game.hud().imgEnemy = platform::Ref<platform::Image>(&enemyIcon);
    game.hud().imgMain = platform::Ref<platform::Image>(&playerIcon);

    auto& score = label(engine, canvas, "Score", BOTTOM_CENTRE, {-170.0f, ui_kit::BANNER_HEIGHT + 18.0f},
                        {320.0f, 48.0f}, 34, "Score: 0");
    score.alignment = platform::TextAlignment::MiddleRight;
    auto& miss = label(engine, canvas, "Miss", BOTTOM_CENTRE, {170.0f, ui_kit::BANNER_HEIGHT + 18.0f},
                       {320.0f, 48.0f}, 34, "Miss: 0");
    miss.alignment = platform::TextAlignment::MiddleLeft;
    game.hud().txtScore = platform::Ref<platform::Text>(&score);
    game.hud().txtMiss = platform::Ref<platform::Text>(&miss);
}

// The lane keys under the receptors, in the lanes' colours.
LaneKeyHints& buildLaneKeyHints(platform::Engine& engine, platform::SceneObject& canvas,
                                const GameManger& game) {
    using namespace gameplay_layout;
    constexpr Anchors CENTRE{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    const std::array<platform::Color, 4> laneColours{
        platform::Color::fromBytes(0xd0, 0x8f, 0xff), platform::Color::fromBytes(0x19, 0xd3, 0xff),
        platform::Color::fromBytes(0x2f, 0xe0, 0x5a), platform::Color::fromBytes(0xff, 0x5b, 0x6b)};
    auto& hints = rect(engine, canvas, "LaneKeyHints", STRETCH, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& component = hints.addComponent<LaneKeyHints>();
    // Just below a receptor's head, in canvas units (the head is about 60 tall on the reference screen).
    component.belowReceptor = 84.0f;
    for (std::size_t lane = 0; lane < 4; ++lane) {
        if (const auto* receptor = game.hud().lanes[lane].receptor.get())
            component.receptors[lane] = platform::Ref<platform::SceneObject>(&receptor->object());
        auto& key =
            label(engine, hints, "Key" + std::to_string(lane), CENTRE, {0.0f, 0.0f}, {200.0f, 56.0f}, 44, "");
        key.color = laneColours[lane];
        key.wrap = false;
        component.labels[lane] = platform::Ref<platform::Text>(&key);
    }
    return component;
}

void buildLaneTouchZones(platform::Engine& engine, platform::SceneObject& canvas, GameManger& game,
                         LaneKeyHints& hints) {
    using Press = void (GameManger::*)();
    constexpr std::array<std::pair<Press, Press>, 4> LANES{{
        {&GameManger::Button_Left, &GameManger::Button_Left_Up},
        {&GameManger::Button_Down, &GameManger::Button_Down_Up},
        {&GameManger::Button_Up, &GameManger::Button_Up_Up},
        {&GameManger::Button_Right, &GameManger::Button_Right_Up},
    }};
    const platform::Ref<GameManger> controller(&game);
    for (std::size_t lane = 0; lane < LANES.size(); ++lane) {
        const float left = static_cast<float>(lane) / 4.0f;
        const Anchors column{{left, 0.0f}, {left + 0.25f, 0.55f}, {0.5f, 0.5f}};
        auto& zone = picture(engine, canvas, "Lane" + std::to_string(lane), column, {0.0f, 0.0f},
                             {0.0f, 0.0f}, platform::Color{0.0f, 0.0f, 0.0f, 0.0f});
        auto& button = zone.object().addComponent<platform::Button>();
        const auto press = LANES[lane].first;
        const auto release = LANES[lane].second;
        button.onPress.addListener([controller, press, keys = platform::Ref<LaneKeyHints>(&hints)] {
            if (auto* shown = keys.get())
                shown->touched();
            if (auto* game = controller.get())
                (game->*press)();
        });
        button.onRelease.addListener([controller, release] {
            if (auto* game = controller.get())
                (game->*release)();
        });
    }
}

// On a screen narrower than the stage (a portrait window, a 4:3 tablet) the
// canvas scales by width and the stage fills the reference height across its
// middle, as the camera fits it. The rest of the height is letterbox in the
// menus' ink, over the stage's edges, so arrows rise out of the bottom bar as
// they rise from the screen's edge on a wide screen, and the HUD stands in the
// bars. On wider screens the canvas is the reference height and both bars are
// empty.
void buildLetterbox(platform::Engine& engine, platform::SceneObject& canvas) {
    const float band = gameplay_layout::CANVAS_REFERENCE.y;
    constexpr Anchors UPPER_HALF{{0.0f, 0.5f}, {1.0f, 1.0f}, {0.5f, 1.0f}};
    constexpr Anchors LOWER_HALF{{0.0f, 0.0f}, {1.0f, 0.5f}, {0.5f, 0.0f}};
    for (const auto& [name, anchors] :
         {std::pair{"LetterboxTop", UPPER_HALF}, {"LetterboxBottom", LOWER_HALF}}) {
        auto& bar = picture(engine, canvas, name, anchors, {0.0f, 0.0f}, {0.0f, -band / 2.0f}, ui_kit::ink());
        bar.raycastTarget = false;
    }
}

} // namespace

platform::SceneObject& buildHud(platform::Engine& engine, GameManger& game, const ScenePictures& pictures) {
    auto& canvas = engine.createObject("Canvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::Canvas>();
    auto& scaler = canvas.addComponent<platform::CanvasScaler>();
    scaler.referenceResolution = gameplay_layout::CANVAS_REFERENCE;
    frameCanvas(scaler, 1.0f);
    // Shrinks the HUD and the popups only when the safe area leaves them too little room.
    canvas.addComponent<SafeAreaCanvas>();
    canvas.addComponent<CameraScale>();
    game.hud().objCanvas = platform::Ref<platform::SceneObject>(&canvas);

    buildLetterbox(engine, canvas);
    LaneKeyHints& hints = buildLaneKeyHints(engine, canvas, game);
    buildLaneTouchZones(engine, canvas, game, hints);
    // The HUD keeps clear of a phone's notch and rounded corners; the lanes'
    // touch zones, the overlay and the popups span the whole screen.
    auto& hud = rect(engine, canvas, "SafeArea", STRETCH, {0.0f, 0.0f}, {0.0f, 0.0f});
    hud.addComponent<platform::SafeAreaFit>();
    buildHealthBar(engine, hud, game, pictures);
    game.hud().txtTime = platform::Ref<platform::Text>(
        &label(engine, hud, "Time", TOP_CENTRE, {0.0f, -12.0f}, {300.0f, 56.0f}, 44, "00:00"));
    // Clear of the health bar in the middle on the narrowest screen (4:3 keeps the reference width).
    auto& song = label(engine, hud, "SongName", BOTTOM_LEFT, {30.0f, ui_kit::BANNER_HEIGHT + 60.0f},
                       {500.0f, 48.0f}, 34, "");
    song.alignment = platform::TextAlignment::MiddleLeft;
    auto& difficulty = label(engine, hud, "Difficulty", BOTTOM_LEFT, {30.0f, ui_kit::BANNER_HEIGHT + 20.0f},
                             {500.0f, 40.0f}, 28, "");
    difficulty.alignment = platform::TextAlignment::MiddleLeft;
    game.hud().txtNameSong = platform::Ref<platform::Text>(&song);
    game.hud().txtDifficult = platform::Ref<platform::Text>(&difficulty);

    auto& pause = picture(engine, hud, "Pause", TOP_RIGHT, {-24.0f, -24.0f}, {110.0f, 110.0f},
                          platform::Color::white());
    pause.picture = pictures->pauseButton;
    const platform::Ref<GameManger> controller(&game);
    pause.object().addComponent<platform::Button>().onClick.addListener([controller] {
        if (auto* game = controller.get())
            game->Button_Pause();
    });

    auto& overlay = picture(engine, canvas, "CountdownOverlay", STRETCH, {0.0f, 0.0f}, {0.0f, 0.0f},
                            platform::Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto& group = overlay.object().addComponent<platform::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    game.hud().cgStart = platform::Ref<platform::CanvasGroup>(&group);

    SongPopups popups;
    popups.pause = buildPausePopup(engine, canvas);
    popups.fail = buildFailPopup(engine, canvas);
    popups.win = buildWinPopup(engine, canvas);
    popups.dialogue = buildConversationPopup(engine, canvas);
    // The dialogue takes every tap; the pause button is not offered over it.
    pause.object().addComponent<HiddenUnderPanel>().panel = platform::Ref<PanelBase>(popups.dialogue.get());
    // The options over the pause popup, calibration included: while the
    // panel is open its taps reach it alone, not the paused song's lanes.
    PanelOptions& options = home_scene::buildOptionsPanel(engine, canvas);
    // A lane key rebound there plays its lane as soon as the song goes on.
    options.onLaneKeysChanged =
        [keys = platform::Ref<GamePlaySceneKeys>(game.object().getComponent<GamePlaySceneKeys>()),
         labels = platform::Ref<LaneKeyHints>(&hints)](const PlayerOptions& now) {
            if (auto* bound = keys.get())
                bound->BindLanes(now);
            if (auto* shown = labels.get())
                shown->showKeys(now);
        };
    if (auto* pause = popups.pause.get()) {
        pause->onOptions = [panel = platform::Ref<PanelOptions>(&options)] {
            if (auto* open = panel.get())
                open->OpenUI();
        };
    }
    wireScreens(game, popups);

    // Over every popup: the arrows move a focus ring through the buttons of
    // the panel on top (the lanes ignore them then), Enter presses.
    auto& keys = canvas.addComponent<MenuKeys>();
    keys.takesEscape = false;
    keys.focusRing = ui_kit::focusRing(engine, canvas);
    return canvas;
}
