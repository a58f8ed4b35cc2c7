/*
 * Builds the home scene on one canvas and registers that builder under the scene's tag. The panels
 * are created first and then linked: the menu receives Refs to the panels it opens, and the mode
 * picker reports its choice back to the menu. Creation order is also drawing order, so moving a
 * panel changes what covers it.
 */
#include "scenes/HomeScene.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "scenes/HomeSceneParts.h"
#include "state/ObjectTag.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/MenuHome.h"
#include "ui/PanelOptions.h"
#include "ui/PanelSelect.h"
#include "ui/SafeAreaCanvas.h"
#include "ui/UI_Battle.h"
#include "ui/UI_FreePlay.h"
#include "ui/UI_MusicManager.h"

namespace {

void buildHomeScene(platform::Engine& engine) {
    auto& canvas = ui_kit::canvas(engine, "HomeCanvas", 0);
    // Before the panels, so their safe-area fits read this frame's scale.
    canvas.addComponent<SafeAreaCanvas>();
    // Created before the panels, so it is drawn behind them.
    auto& backdrop = ui_kit::fill(engine, "Backdrop", canvas);
    ui_kit::picture(backdrop, platform::Color::white(), "art/ui/home_bg");

    // Drawn in this order: the mode picker leads on to story selection, above it.
    MenuHome& menu = home_scene::buildHomePanel(engine, canvas);
    PanelSelect& modes = home_scene::buildModePanel(engine, canvas);
    UI_Battle& story = home_scene::buildStoryPanel(engine, canvas);
    UI_FreePlay& freePlay = home_scene::buildFreePlayPanel(engine, canvas);
    // The list is placed inside the free-play panel, so that panel must exist first.
    BasicListAdapterSong& songs = home_scene::buildSongList(engine, freePlay);
    PanelOptions& options = home_scene::buildOptionsPanel(engine, canvas);
    // This button is added apart from the menu's others because its listener needs the options
    // panel, which is built after the menu to lie above it.
    home_scene::optionsButton(engine, menu, home_scene::on<PanelBase>(options, &PanelBase::OpenUI));
    UI_MusicManager& shop = home_scene::buildShopPanel(engine, canvas);

    menu.uI_MusicManager = platform::Ref<UI_MusicManager>(&shop);
    menu.panelOptions = platform::Ref<PanelBase>(&options);
    menu.panelSelect = platform::Ref<PanelSelect>(&modes);
    menu.uiBattle = platform::Ref<UI_Battle>(&story);
    menu.uiFreePlay = platform::Ref<UI_FreePlay>(&freePlay);
    menu.listSong = platform::Ref<BasicListAdapterSong>(&songs);
    modes.onModeChosen = home_scene::on(menu, &MenuHome::Button_ModeChosen);
    home_scene::buildMenuKeys(engine, canvas, menu);
}

} // namespace

void registerHomeScene(platform::Engine& engine) {
    // Only hands over the builder; nothing is built by this call.
    engine.scenes().registerScene(ObjectTag::Scene_Home, buildHomeScene);
}
