// The home panel: the logo, the entry buttons and the two coin balances.
#include "platform/ui/SafeAreaFit.h"
#include "scenes/HomeSceneParts.h"
#include "ui/MenuHome.h"

using platform::Vec2;

namespace home_scene {
namespace {

constexpr Vec2 ENTRY_BUTTON{460, 160};
// Two rows of three: the play types above, modes, shop and options below.
constexpr float COLUMN_LEFT = -500;
constexpr float COLUMN_RIGHT = 500;
constexpr float ROW_PLAY = -170;
constexpr float ROW_MORE = -370;
// The balances sit in the top corners, clear of the logo, each with its caption above.
constexpr Vec2 FREE_PLAY_COINS{-700, 415};
constexpr Vec2 SHOP_COINS{700, 415};
constexpr float CAPTION_RISE = 64;

platform::Ref<platform::Text> balance(platform::Engine& engine, platform::SceneObject& root,
                                      const std::string& name, Vec2 position, const std::string& caption) {
    auto& node = ui_kit::box(engine, name, root, position, {320, 90});
    menuLabel(engine, "TxtCaption", node, {0, CAPTION_RISE}, {420, 50}, caption, 34);
    return coinPlate(engine, node, {0, 0});
}

} // namespace

MenuHome& buildHomePanel(platform::Engine& engine, platform::SceneObject& canvas) {
    auto& menu = panelRoot<MenuHome>(engine, "MenuHome", canvas, false);
    auto& root = menu.object();
    // Its root is clear, so it may span the safe area alone: what it holds is laid out from its centre.
    root.addComponent<platform::SafeAreaFit>();
    auto& logo = ui_kit::box(engine, "Logo", root, {0, 260}, {900, 360});
    ui_kit::picture(logo, platform::Color::white(), "art/ui/logo");

    auto& balances = ui_kit::fill(engine, "Balances", root);
    menu.balances = platform::Ref<platform::SceneObject>(&balances);
    menu.txtCoin = balance(engine, balances, "FreePlayCoins", FREE_PLAY_COINS, "FREE PLAY COINS");
    menu.txtShopCoin = balance(engine, balances, "ShopCoins", SHOP_COINS, "SHOP COINS");

    menu.btnStoryMode = platform::Ref<platform::Button>(
        &ui_kit::button(engine, "BtnStoryMode", root, {COLUMN_LEFT, ROW_PLAY}, ENTRY_BUTTON,
                        "art/ui/menu/button_story", on(menu, &MenuHome::Button_StoryMode)));
    menu.btnFreePlay = platform::Ref<platform::Button>(
        &ui_kit::button(engine, "BtnFreePlay", root, {0, ROW_PLAY}, ENTRY_BUTTON,
                        "art/ui/menu/button_freeplay", on(menu, &MenuHome::Button_FreePlay)));
    menu.btnTutorial = platform::Ref<platform::Button>(
        &ui_kit::button(engine, "BtnTutorial", root, {COLUMN_RIGHT, ROW_PLAY}, ENTRY_BUTTON,
                        "art/ui/menu/button_tutorial", on(menu, &MenuHome::Button_Tutorial)));
    ui_kit::button(engine, "BtnModes", root, {COLUMN_LEFT, ROW_MORE}, ENTRY_BUTTON,
                   "art/ui/menu/button_modes", on(menu, &MenuHome::Button_SelectMode));
    ui_kit::button(engine, "BtnSongs", root, {0, ROW_MORE}, ENTRY_BUTTON, "art/ui/menu/button_shop",
                   on(menu, &MenuHome::Button_Shop));
    return menu;
}

void optionsButton(platform::Engine& engine, MenuHome& menu, std::function<void()> onClick) {
    ui_kit::button(engine, "BtnOptions", menu.object(), {COLUMN_RIGHT, ROW_MORE}, ENTRY_BUTTON,
                   "art/ui/menu/button_options", std::move(onClick));
}

} // namespace home_scene
