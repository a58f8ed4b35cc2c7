// The widgets every home-scene panel shares.
#include <utility>

#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/ui/SafeAreaFit.h"
#include "scenes/HomeSceneParts.h"

using platform::SceneObject;
using platform::Vec2;

namespace home_scene {
namespace {

constexpr Vec2 FRAME_SIZE{1600, 960};
// The ribbon's centre and size within the frame (ribbon 120..1480 x 20..120 of the picture).
constexpr Vec2 RIBBON_POSITION{0, 410};
constexpr Vec2 RIBBON_SIZE{1300, 90};
constexpr Vec2 BACK_POSITION{-700, 400};
constexpr Vec2 ROUND_BUTTON{120, 120};

} // namespace

void besideTap(platform::Engine& engine, SceneObject& root, std::function<void()> onTap) {
    // A sibling under the card, not the root itself: taps on the card must not reach it.
    auto& beside = ui_kit::fill(engine, "Beside", root);
    ui_kit::picture(beside, platform::Color::clear());
    beside.addComponent<platform::Button>().onClick.addPersistentListener(std::move(onTap));
}

SceneObject& menuFrame(platform::Engine& engine, SceneObject& root, const std::string& title) {
    // The frame spans the safe area, so what is laid out from its centre stays
    // clear of a notch; the card it draws keeps its size, and taps beside the
    // card still reach the root's.
    auto& frame = ui_kit::fill(engine, "Frame", root);
    frame.addComponent<platform::SafeAreaFit>();
    auto& card = ui_kit::box(engine, "Card", frame, {0, 0}, FRAME_SIZE);
    ui_kit::picture(card, platform::Color::white(), "art/ui/menu/panel");
    menuLabel(engine, "Title", frame, RIBBON_POSITION, RIBBON_SIZE, title, 64);
    return frame;
}

std::shared_ptr<const platform::Picture> pictureFile(platform::Engine& engine, const std::string& path) {
    return engine.assets().picture(path);
}

DifficultChooser::Pictures difficultyPictures(platform::Engine& engine) {
    return {pictureFile(engine, "art/ui/menu/difficulty_easy"),
            pictureFile(engine, "art/ui/menu/difficulty_normal"),
            pictureFile(engine, "art/ui/menu/difficulty_hard")};
}

platform::Button& backButton(platform::Engine& engine, SceneObject& frame, std::function<void()> onClick) {
    return ui_kit::button(engine, "BtnBack", frame, BACK_POSITION, ROUND_BUTTON, "art/ui/menu/button_back",
                          std::move(onClick));
}

platform::Text& menuLabel(platform::Engine& engine, const std::string& name, SceneObject& parent,
                          Vec2 position, Vec2 size, const std::string& text, int fontSize) {
    auto& label = ui_kit::label(engine, name, parent, position, size, text, fontSize, ui_kit::paper());
    label.bold = true;
    label.outline = true;
    return label;
}

platform::Ref<platform::Text> coinPlate(platform::Engine& engine, SceneObject& parent, Vec2 position) {
    auto& plate = ui_kit::box(engine, "CoinPlate", parent, position, {320, 90});
    ui_kit::picture(plate, platform::Color::white(), "art/ui/menu/coin_plate");
    // The coin fills the plate's left 90 units; the balance sits right of it.
    auto& balance = menuLabel(engine, "TxtCoin", plate, {45, 0}, {200, 70}, "0", 48);
    balance.alignment = platform::TextAlignment::MiddleCenter;
    return platform::Ref<platform::Text>(&balance);
}

Chooser difficultyChooser(platform::Engine& engine, SceneObject& parent, Vec2 position, Vec2 pictureSize,
                          std::function<void()> previous, std::function<void()> next) {
    const float arrow = pictureSize.y;
    auto& node =
        ui_kit::box(engine, "Difficult", parent, position, {pictureSize.x + 2 * arrow + 40, pictureSize.y});
    auto& group = node.addComponent<platform::CanvasGroup>();
    auto& picture = ui_kit::box(engine, "ImgDifficult", node, {0, 0}, pictureSize);
    auto& image = ui_kit::picture(picture, platform::Color::white());
    image.preserveAspect = true;
    const float offset = pictureSize.x / 2 + arrow / 2 + 20;
    ui_kit::button(engine, "BtnPreDifficult", node, {-offset, 0}, {arrow, arrow}, "art/ui/menu/arrow_left",
                   std::move(previous));
    ui_kit::button(engine, "BtnNextDifficult", node, {offset, 0}, {arrow, arrow}, "art/ui/menu/arrow_right",
                   std::move(next));
    return {platform::Ref<platform::CanvasGroup>(&group), platform::Ref<platform::Image>(&image)};
}

} // namespace home_scene
