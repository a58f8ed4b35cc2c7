// The home panel: the logo and the entry buttons.
#include "scenes/HomeSceneParts.h"
#include "ui/MenuHome.h"

using platform::Vec2;

namespace home_scene {
namespace {

constexpr Vec2 ENTRY_BUTTON{460, 160};

} // namespace

MenuHome& buildHomePanel(platform::Engine& engine, platform::SceneObject& canvas) {
    auto& menu = panelRoot<MenuHome>(engine, "MenuHome", canvas, false);
    auto& root = menu.object();
    auto& logo = ui_kit::box(engine, "Logo", root, {0, 260}, {900, 360});
    ui_kit::picture(logo, platform::Color::white(), "art/ui/logo");

    menu.btnStoryMode = platform::Ref<platform::Button>(
        &ui_kit::button(engine, "BtnStoryMode", root, {-500, -170}, ENTRY_BUTTON, "art/ui/menu/button_story",
                        on(menu, &MenuHome::Button_StoryMode)));
    menu.btnFreePlay = platform::Ref<platform::Button>(
        &ui_kit::button(engine, "BtnFreePlay", root, {0, -170}, ENTRY_BUTTON, "art/ui/menu/button_freeplay",
                        on(menu, &MenuHome::Button_FreePlay)));
    menu.btnTutorial = platform::Ref<platform::Button>(
        &ui_kit::button(engine, "BtnTutorial", root, {500, -170}, ENTRY_BUTTON, "art/ui/menu/button_tutorial",
                        on(menu, &MenuHome::Button_Tutorial)));
    ui_kit::button(engine, "BtnModes", root, {-260, -370}, ENTRY_BUTTON, "art/ui/menu/button_modes",
                   on(menu, &MenuHome::Button_SelectMode));
    ui_kit::button(engine, "BtnSongs", root, {260, -370}, ENTRY_BUTTON, "art/ui/menu/button_shop",
                   on(menu, &MenuHome::Button_Shop));
    return menu;
}

} // namespace home_scene
