// Every screen shape from 4:3 to 21:9 keeps the song's HUD, its popups and the
// menus on screen, clear of themselves, above the advert banner and inside a
// phone's safe area or the player's screen margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FindPopup.h"
#include "GameRun.h"
#include "HomeGame.h"
#include "SongInProcess.h"
#include "gameplay/BackdropCover.h"
#include "gameplay/BaseEnemy.h"
#include "gameplay/ComboText.h"
#include "gameplay/GameManger.h"
#include "gameplay/PlayerController.h"
#include "gameplay/TargetArrow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListViewBase.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Scroller.h"
#include "ui/MenuHome.h"
#include "ui/PanelOptions.h"
#include "ui/PanelSelect.h"
#include "ui/Popup_Conversation.h"
#include "ui/Popup_FailGame.h"
#include "ui/Popup_PauseGame.h"
#include "ui/Popup_WinGame.h"
#include "ui/UI_Battle.h"
#include "ui/UI_FreePlay.h"
#include "ui/UI_MusicManager.h"

namespace {

struct Shape {
    const char* name;
    int width;
    int height;
    // Screen pixels kept clear along each edge (a notch, rounded corners).
    platform::SafeArea safe{};
};

// A rectangle of `node` in screen pixels, y up.
platform::Rect onScreen(const platform::SceneObject& node, const platform::SceneObject& canvas,
                        platform::Vec2 screen) {
    const platform::Rect rect = node.getComponent<platform::RectTransform>()->canvasRect();
    const float scale = canvas.getComponent<platform::CanvasScaler>()->scaleFactor(screen);
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

// Rectangles that only touch (to within rounding, once scaled to the screen) do not overlap.
bool overlap(const platform::Rect& a, const platform::Rect& b) {
    constexpr float TOUCH = 0.01f;
    return a.x + TOUCH < b.x + b.width && b.x + TOUCH < a.x + a.width && a.y + TOUCH < b.y + b.height &&
           b.y + TOUCH < a.y + a.height;
}

class ScreenShapeTest : public testing::TestWithParam<Shape> {
  protected:
    // The first built-in song in a frame of the shape's size, inside its
    // safe area when `notched`.
    std::unique_ptr<SongInProcess> startSong(bool notched) const {
        const Shape& shape = GetParam();
        platform::EngineConfig config;
        config.width = shape.width;
        config.height = shape.height;
        auto run = std::make_unique<SongInProcess>(builtInSongs().front(), nullptr, std::move(config));
        if (notched)
            run->engine.emplaceService<platform::SafeArea>(shape.safe);
        return run;
    }
};

TEST_P(ScreenShapeTest, TheHudIsOnScreenApartAndAboveTheBanner) {
    const Shape& shape = GetParam();
    const std::unique_ptr<SongInProcess> run = startSong(true);
    platform::Engine& engine = run->engine;
    const platform::SafeArea safe = shape.safe;
    ASSERT_TRUE(run->session.problem().empty()) << run->session.problem();
    GameManger* game = run->playUntil(0.0f);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->state_Game, State_Game::Playing);

    const platform::Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const platform::SceneObject& hud = *game->hud().objCanvas;
    const auto banner = engine.find("HouseAdvert_Banner");
    ASSERT_TRUE(banner);
    const platform::Rect strip = onScreen(*banner, *engine.find("HouseAdverts"), screen);
    // The banner sits on the safe area's bottom edge, above a phone's home
    // indicator, and spans its width, clear of the notch.
    EXPECT_NEAR(strip.y, safe.bottom, 0.5f) << "the banner sits on the safe area's bottom edge";
    EXPECT_NEAR(strip.x, safe.left, 0.5f);
    EXPECT_NEAR(strip.width, screen.x - safe.left - safe.right, 0.5f) << "and spans its width";

    const char* const names[] = {"Time", "Pause", "SongName", "Difficulty", "HealthBar", "Score", "Miss"};
    std::vector<platform::Rect> rects;
    for (const char* name : names) {
        const auto node = hud.findChild(std::string("SafeArea/") + name);
        ASSERT_TRUE(node) << name;
        const platform::Rect rect = onScreen(*node, hud, screen);
        SCOPED_TRACE(name);
        EXPECT_GE(rect.x, safe.left);
        EXPECT_LE(rect.x + rect.width, screen.x - safe.right);
        EXPECT_LE(rect.y + rect.height, screen.y - safe.top);
        EXPECT_GE(rect.y, safe.bottom);
        EXPECT_GE(rect.y, strip.y + strip.height) << "under the banner";
        for (std::size_t i = 0; i < rects.size(); ++i)
            EXPECT_FALSE(overlap(rect, rects[i])) << "overlaps " << names[i];
        rects.push_back(rect);
    }
}

// How high above the screen's bottom edge, in pixels, the lowest drawn pixel
// of `singer`'s frame shows: its feet.
float feetAboveBottom(platform::Engine& engine, const platform::SceneObject& singer) {
    const auto* sprite = singer.getComponent<platform::SpriteRenderer>();
    const auto* camera = platform::Camera::main(engine);
    if (sprite == nullptr || !sprite->picture || camera == nullptr)
        return -1.0f;
    const platform::Picture& frame = *sprite->picture;
    // A picture read from a file holds its pixels only once something draws it.
    const platform::Picture* const wanted[] = {&frame};
    platform::decodePixels(wanted);
    int lowest = -1; // rows from the top
    for (int row = 0; row < frame.height; ++row)
        for (int column = 0; column < frame.width; ++column)
            if (frame.pixels[static_cast<std::size_t>((row * frame.width + column) * 4 + 3)] > 0)
                lowest = row;
    const float scale = singer.lossyScale().y;
    const float fromPivot = (static_cast<float>(frame.height - 1 - lowest) / frame.pixelsPerUnit -
                             sprite->pivot.y * frame.worldHeight()) *
                            scale;
    const platform::Vec3 at = singer.position();
    const platform::Vec2 feet = camera->worldToScreen({at.x, at.y + fromPivot, 0.0f});
    return engine.renderer().screenSize().y - feet.y;
}

// The player's and the opponent's feet show above the banner.
TEST_P(ScreenShapeTest, TheSingersFeetShowAboveTheBanner) {
    const Shape& shape = GetParam();
    const std::unique_ptr<SongInProcess> run = startSong(false);
    platform::Engine& engine = run->engine;
    ASSERT_TRUE(run->session.problem().empty()) << run->session.problem();
    GameManger* game = run->playUntil(1.0f);
    ASSERT_NE(game, nullptr);
    const platform::Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const auto banner = engine.find("HouseAdvert_Banner");
    ASSERT_TRUE(banner);
    const platform::Rect strip = onScreen(*banner, *engine.find("HouseAdverts"), screen);
    const auto* player = game->hud().playerController_Main.get();
    const auto* opponent = game->hud().baseEnemy.get();
    ASSERT_TRUE(player != nullptr && opponent != nullptr);
    EXPECT_GE(feetAboveBottom(engine, player->object()), strip.y + strip.height) << "the player";
    EXPECT_GE(feetAboveBottom(engine, opponent->object()), strip.y + strip.height) << "the opponent";
}

// The stage fills the screen's width as it fills a 16:9 screen, however tall
// the screen is: the singers stand as far apart, in shares of the width the
// stage is framed to, and on a screen narrower than 16:9 (a portrait window)
// the stage is a band across the middle with letterbox above and below it,
// whose edges are the stage's, so arrows rise out of the bottom bar.
TEST_P(ScreenShapeTest, TheStageFillsTheWidthBetweenTheLetterbox) {
    const Shape& shape = GetParam();
    const std::unique_ptr<SongInProcess> run = startSong(false);
    platform::Engine& engine = run->engine;
    ASSERT_TRUE(run->session.problem().empty()) << run->session.problem();
    GameManger* game = run->playUntil(1.0f);
    ASSERT_NE(game, nullptr);
    const auto* camera = platform::Camera::main(engine);
    ASSERT_NE(camera, nullptr);
    const platform::Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
    // The width the stage is framed to: all of a narrow screen, 16:9 of a wide one.
    const float framed = std::min(screen.x, screen.y * 16.0f / 9.0f);
    const float player = camera->worldToScreen(game->hud().playerController_Main->object().position()).x;
    const float opponent = camera->worldToScreen(game->hud().baseEnemy->object().position()).x;
    // About a quarter of the framed width between where they stand (their
    // bodies reach further); a stage drawn tiny in the middle gives a third of that.
    EXPECT_GT((player - opponent) / framed, 0.2f) << "the singers stand across the stage";
    EXPECT_GT(opponent, 0.0f);
    EXPECT_LT(player, screen.x);

    // The stage's band on screen, in pixels from the top.
    const float bandTop = camera->worldToScreen({0.0f, 5.0f, 0.0f}).y;
    const float bandBottom = camera->worldToScreen({0.0f, -5.0f, 0.0f}).y;
    const platform::SceneObject& hud = *game->hud().objCanvas;
    const auto top = hud.findChild("LetterboxTop");
    const auto bottom = hud.findChild("LetterboxBottom");
    ASSERT_TRUE(top && bottom);
    // Rectangles are y up from the bottom edge.
    const platform::Rect upper = onScreen(*top, hud, screen);
    const platform::Rect lower = onScreen(*bottom, hud, screen);
    const float spare = std::max(0.0f, screen.y - screen.x * 9.0f / 16.0f) / 2.0f;
    EXPECT_NEAR(upper.height, spare, 1.0f) << "the top bar takes half the height the stage leaves";
    EXPECT_NEAR(lower.height, spare, 1.0f);
    if (spare > 0.0f) {
        EXPECT_NEAR(screen.y - upper.y, bandTop, 1.0f) << "the top bar ends where the stage begins";
        EXPECT_NEAR(lower.y + lower.height, screen.y - bandBottom, 1.0f);
        const float spawn = camera->worldToScreen(game->lane(0).button->position()).y;
        EXPECT_GT(spawn, bandBottom) << "arrows are born under the bottom bar";
    }
    // The backdrop covers the band across the whole width, and not much more:
    // grown to a portrait window's whole height it would dwarf the singers.
    const auto* backdrop =
        engine.findFirstObjectOfType<BackdropCover>([](const BackdropCover&) { return true; });
    ASSERT_NE(backdrop, nullptr);
    const auto* sprite = backdrop->object().getComponent<platform::SpriteRenderer>();
    ASSERT_TRUE(sprite != nullptr && sprite->picture);
    const float scale = backdrop->object().lossyScale().x;
    const float pixelsPerUnit = screen.y / (2.0f * camera->orthographicSize);
    const float drawnWidth = sprite->picture->worldWidth() * scale * pixelsPerUnit;
    const float drawnHeight = sprite->picture->worldHeight() * scale * pixelsPerUnit;
    EXPECT_GE(drawnWidth + 1.0f, screen.x);
    EXPECT_GE(drawnHeight + 1.0f, bandBottom - bandTop);
    // About as tall as the band, as on a 16:9 screen; grown to a portrait
    // window's whole height it was more than three bands.
    EXPECT_LT(drawnHeight / (bandBottom - bandTop), 1.5f);
}

// Whether `node` stretches over its whole parent: a tap beside a panel's card,
// the dialogue's whole screen as its tap to go on.
bool spansItsParent(const platform::SceneObject& node) {
    const auto* rect = node.getComponent<platform::RectTransform>();
    return rect != nullptr && rect->anchorMin.x == 0.0f && rect->anchorMin.y == 0.0f &&
           rect->anchorMax.x == 1.0f && rect->anchorMax.y == 1.0f && rect->sizeDelta.x == 0.0f &&
           rect->sizeDelta.y == 0.0f;
}

// The active buttons under `node` that a player aims at; of a scrolling list
// its viewport, as its rows show only inside it.
void collectButtons(const platform::SceneObject& node, std::vector<const platform::SceneObject*>& into) {
    if (!node.activeSelf())
        return;
    if (node.getComponent<platform::ListViewBase>() != nullptr ||
        node.getComponent<platform::Scroller>() != nullptr) {
        into.push_back(&node);
        return;
    }
    if (node.getComponent<platform::Button>() != nullptr && !spansItsParent(node))
        into.push_back(&node);
    for (const auto& child : node.children())
        if (child)
            collectButtons(*child, into);
}

// Each of `buttons` whole on screen, inside the safe area and above the banner strip.
void expectInside(const std::vector<const platform::SceneObject*>& buttons,
                  const platform::SceneObject& canvas, platform::Vec2 screen, const platform::SafeArea& safe,
                  const platform::Rect& strip) {
    for (const platform::SceneObject* node : buttons) {
        const platform::Rect rect = onScreen(*node, canvas, screen);
        SCOPED_TRACE(node->name);
        EXPECT_GE(rect.x, safe.left);
        EXPECT_LE(rect.x + rect.width, screen.x - safe.right);
        EXPECT_LE(rect.y + rect.height, screen.y - safe.top);
        EXPECT_GE(rect.y, std::max(safe.bottom, strip.y + strip.height));
    }
}

// The buttons of the dialogue and of the pause, fail and win popups: whole on
// screen, clear of the notch and above the banner, which never cuts one.
TEST_P(ScreenShapeTest, ThePopupsButtonsAreOnScreenAndAboveTheBanner) {
    const Shape& shape = GetParam();
    const std::unique_ptr<SongInProcess> run = startSong(true);
    platform::Engine& engine = run->engine;
    const platform::SafeArea safe = shape.safe;
    ASSERT_TRUE(run->session.problem().empty()) << run->session.problem();
    GameManger* game = run->playUntil(0.0f);
    ASSERT_NE(game, nullptr);

    const platform::Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const platform::SceneObject& hud = *game->hud().objCanvas;
    const auto banner = engine.find("HouseAdvert_Banner");
    ASSERT_TRUE(banner);
    const platform::Rect strip = onScreen(*banner, *engine.find("HouseAdverts"), screen);
    auto check = [&](const PanelBase& popup) {
        SCOPED_TRACE(popup.object().name);
        std::vector<const platform::SceneObject*> buttons;
        collectButtons(popup.object(), buttons);
        EXPECT_FALSE(buttons.empty());
        expectInside(buttons, hud, screen, safe, strip);
    };

    // The dialogue's corner buttons stand where they will show, open or not.
    auto* dialogue = findPopup<Popup_Conversation>(engine);
    ASSERT_NE(dialogue, nullptr);
    check(*dialogue);

    game->Button_Pause();
    engine.frame();
    auto* pause = findPopup<Popup_PauseGame>(engine);
    ASSERT_TRUE(pause != nullptr && pause->isOpen());
    check(*pause);
    // The medium rectangle advert it shows in a corner keeps inside too.
    const auto mrec = engine.find("HouseAdvert_MRec");
    ASSERT_TRUE(mrec);
    expectInside({mrec.get()}, *engine.find("HouseAdverts"), screen, safe, strip);
    // Its four buttons are drawn art, none a plain box.
    std::vector<const platform::SceneObject*> pauseButtons;
    collectButtons(pause->object(), pauseButtons);
    for (const platform::SceneObject* node : pauseButtons) {
        const auto* image = node->getComponent<platform::Image>();
        EXPECT_TRUE(image != nullptr && image->picture != nullptr) << node->name;
    }
    // The options panel the pause opens.
    pause->Button_Options();
    engine.frame();
    auto* options = findPopup<PanelOptions>(engine);
    ASSERT_TRUE(options != nullptr && options->isOpen());
    check(*options);
    options->Button_Close();
    engine.frame();
    pause->Button_Continune();
    engine.frame();

    game->Fail_Game();
    for (int i = 0;
         i < 600 && !(findPopup<Popup_FailGame>(engine) && findPopup<Popup_FailGame>(engine)->isOpen()); ++i)
        engine.frame();
    auto* fail = findPopup<Popup_FailGame>(engine);
    ASSERT_TRUE(fail != nullptr && fail->isOpen());
    check(*fail);
    fail->CloseUI();

    auto* win = findPopup<Popup_WinGame>(engine);
    ASSERT_NE(win, nullptr);
    win->OpenUI();
    engine.frame();
    check(*win);
}

// The home menu and every panel it opens keep their buttons inside the safe
// area and above the banner: a notch or the player's screen margin covers none.
TEST_P(ScreenShapeTest, TheMenusButtonsAreInsideTheSafeAreaAndAboveTheBanner) {
    const Shape& shape = GetParam();
    HomeGame game(false, {}, [&](platform::EngineConfig& config) {
        config.width = shape.width;
        config.height = shape.height;
    });
    game.engine.emplaceService<platform::SafeArea>(shape.safe);
    ASSERT_TRUE(game.awaitHome());
    const platform::Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const auto canvas = game.engine.find("HomeCanvas");
    const auto banner = game.engine.find("HouseAdvert_Banner");
    ASSERT_TRUE(canvas && banner);
    const platform::Rect strip = onScreen(*banner, *game.engine.find("HouseAdverts"), screen);

    MenuHome& menu = game.menu();
    auto check = [&](PanelBase& panel) {
        SCOPED_TRACE(panel.object().name);
        std::vector<const platform::SceneObject*> buttons;
        collectButtons(panel.object(), buttons);
        EXPECT_FALSE(buttons.empty());
        expectInside(buttons, *canvas, screen, shape.safe, strip);
    };
    check(menu);
    ASSERT_TRUE(menu.uiBattle && menu.uiFreePlay);
    menu.uiBattle->StartSetData();
    menu.uiFreePlay->SetData();
    PanelBase* const panels[] = {menu.panelSelect.get(), menu.uiBattle.get(), menu.uiFreePlay.get(),
                                 menu.uI_MusicManager.get(), menu.panelOptions.get()};
    for (PanelBase* panel : panels) {
        ASSERT_NE(panel, nullptr);
        panel->OpenUI();
        game.engine.frame();
        check(*panel);
        panel->CloseUI();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         testing::Values(Shape{"Tablet4by3", 1440, 1080}, Shape{"Tablet16by10", 1728, 1080},
                                         Shape{"Desktop16by9", 1920, 1080}, Shape{"Phone19p5by9", 2340, 1080},
                                         Shape{"Phone21by9", 2520, 1080},
                                         // Landscape phones: the notch on one side, rounded corners,
                                         // the home indicator along the bottom.
                                         Shape{"NotchedPhone19p5by9", 2340, 1080, {132, 0, 48, 63}},
                                         Shape{"NotchedPhone21by9", 2520, 1080, {48, 40, 160, 63}},
                                         Shape{"NotchedTablet4by3", 1440, 1080, {0, 60, 0, 40}},
                                         // The widest screen margins a player sets in the options.
                                         Shape{"Margin96Desktop16by9", 1920, 1080, {96, 96, 96, 96}},
                                         Shape{"Margin240Tablet4by3", 1440, 1080, {240, 240, 240, 240}},
                                         // A landscape game in a portrait window or on a phone held
                                         // upright: the notch on top, the home indicator below.
                                         Shape{"Portrait16by9", 720, 1280},
                                         Shape{"PortraitPhone19p5by9", 1080, 2340},
                                         Shape{"NotchedPortraitPhone19p5by9", 1080, 2340, {0, 132, 0, 63}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A window the player resizes mid-song is fitted again, as if the song had
// started at its new size: narrowed below 16:9 the receptors stand in the
// stage's band under the top bar (unfitted, the bar hid their upper half),
// and widened back the stage has its first framing again.
TEST(ScreenResizeTest, AWindowResizedMidSongRefitsTheStageBothWays) {
    SongInProcess run(builtInSongs().front());
    platform::Engine& engine = run.engine;
    ASSERT_TRUE(run.session.problem().empty()) << run.session.problem();
    GameManger* game = run.playUntil(1.0f);
    ASSERT_NE(game, nullptr);
    auto* renderer = dynamic_cast<platform::SoftwareRenderer*>(&engine.renderer());
    ASSERT_NE(renderer, nullptr);
    const auto* camera = platform::Camera::main(engine);
    ASSERT_NE(camera, nullptr);
    const float framed = camera->orthographicSize;
    const platform::SceneObject& hud = *game->hud().objCanvas;
    const auto top = hud.findChild("LetterboxTop");
    ASSERT_TRUE(top);

    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{900, 700}, Size{720, 1280}, Size{1280, 720}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        renderer->resize(size.width, size.height);
        for (int i = 0; i < 3; ++i)
            engine.frame();
        const platform::Vec2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
        EXPECT_GE(camera->orthographicSize * screen.x / screen.y + 0.01f, framed * 16.0f / 9.0f)
            << "the stage's whole width stays in view";
        const float spare = std::max(0.0f, screen.y - screen.x * 9.0f / 16.0f) / 2.0f;
        const platform::Rect bar = onScreen(*top, hud, screen);
        EXPECT_NEAR(bar.height, spare, 1.0f);
        const float bandTop = camera->worldToScreen({0.0f, framed, 0.0f}).y;
        EXPECT_NEAR(bandTop, spare, 1.0f) << "the top bar ends where the stage begins";
        const auto* receptor = game->lane(0).receptor.get();
        ASSERT_NE(receptor, nullptr);
        // Half a receptor above its centre is still below the bar.
        const float receptorTop =
            camera->worldToScreen(receptor->object().position() + platform::Vec3{0.0f, 0.3f, 0.0f}).y;
        EXPECT_GT(receptorTop, spare) << "the receptors show whole under the top bar";
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize, framed) << "back at 16:9, the first framing";
}

// The drawn rectangle of a sprite in world units: x, y (bottom), width, height.
platform::Rect worldRect(const platform::SpriteRenderer& sprite) {
    const platform::SceneObject& node = sprite.object();
    const platform::Vec3 at = node.position();
    const platform::Vec3 scale = node.lossyScale();
    const float width = sprite.picture->worldWidth() * std::abs(scale.x);
    const float height = sprite.picture->worldHeight() * std::abs(scale.y);
    return {at.x - width / 2.0f, at.y - height / 2.0f, width, height};
}

// A run of hits shows its count under the judgement word, not over its letters.
TEST(ComboPlaceTest, TheComboCounterStandsUnderItsJudgementWord) {
    SongInProcess run(builtInSongs().front(), [](CommandLine& options) { options.autoplay = true; });
    ASSERT_TRUE(run.session.problem().empty()) << run.session.problem();
    GameManger* game = run.playUntil(1.0f);
    ASSERT_NE(game, nullptr);
    const auto shown = [&] {
        const auto* counter = game->hud().comboCounter.get();
        return counter != nullptr && counter->activeInHierarchy() && counter->parent();
    };
    for (int frame = 0; frame < 60 * 60 && !shown(); ++frame)
        run.engine.frame();
    ASSERT_TRUE(shown()) << "no run of hits in a minute of autoplay";
    // Once its pop has settled.
    for (int frame = 0; frame < 12; ++frame)
        run.engine.frame();
    ASSERT_TRUE(shown());
    const platform::SceneObject& counter = *game->hud().comboCounter;
    const auto* word = counter.parent()->getComponent<platform::SpriteRenderer>();
    ASSERT_TRUE(word != nullptr && word->picture);
    const platform::Rect letters = worldRect(*word);
    int digits = 0;
    const auto* combo = counter.getComponent<ComboText>();
    ASSERT_NE(combo, nullptr);
    for (const auto& slot : combo->list_spr) {
        const auto* digit = slot.get();
        if (digit == nullptr || !digit->picture || !digit->enabled())
            continue;
        ++digits;
        const platform::Rect drawn = worldRect(*digit);
        // Art has some clear edge; a digit may reach a tenth of the word's height into it.
        EXPECT_LE(drawn.y + drawn.height, letters.y + 0.1f * letters.height)
            << "digit " << drawn.y << " to " << drawn.y + drawn.height << ", word " << letters.y << " to "
            << letters.y + letters.height;
    }
    EXPECT_GE(digits, 1);
}
