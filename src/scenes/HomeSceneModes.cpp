// The game-mode picker: the mode's card, its title, paging and start.
#include <string>

#include "scenes/HomeSceneParts.h"
#include "ui/PanelSelect.h"

namespace home_scene {

// Leaves the picker closed, as panelRoot made it. The card picture and the title start empty, so
// PanelSelect has to fill both before a mode can be seen.
PanelSelect& buildModePanel(platform::Engine& engine, platform::SceneObject& canvas) {
    auto& modes = panelRoot<PanelSelect>(engine, "PanelSelect", canvas);
    // Comes before menuFrame so that this full-size tap area lies under the card and catches only
    // the taps that miss it.
    besideTap(engine, modes.object(), on<PanelBase>(modes, &PanelBase::CloseUI));
    auto& frame = menuFrame(engine, modes.object(), "GAME MODES");
    backButton(engine, frame, on<PanelBase>(modes, &PanelBase::CloseUI));

    auto& card = ui_kit::box(engine, "ImgAva", frame, {0, 100}, {640, 400});
    modes.imgAva = platform::Ref<platform::Image>(&ui_kit::picture(card, platform::Color::white()));
    // The position in sprModes is the number in the file name: mode_0 lands at index 0, mode_1 at
    // index 1. A new mode needs both a higher MODE_COUNT and its picture.
    for (int mode = 0; mode < PanelSelect::MODE_COUNT; ++mode)
        modes.sprModes.push_back(pictureFile(engine, "art/ui/menu/mode_" + std::to_string(mode)));
    ui_kit::button(engine, "BtnPre", frame, {-470, 100}, {140, 140}, "art/ui/menu/arrow_left",
                   on(modes, &PanelSelect::Button_Pre));
    ui_kit::button(engine, "BtnNext", frame, {470, 100}, {140, 140}, "art/ui/menu/arrow_right",
                   on(modes, &PanelSelect::Button_Next));
    modes.TxtNameMode = platform::Ref<platform::Text>(
        &menuLabel(engine, "TxtNameMode", frame, {0, -170}, {1100, 90}, "", 64));
    modes.btnGetStart = platform::Ref<platform::Button>(
        &ui_kit::button(engine, "BtnGetStart", frame, {0, -330}, {360, 140}, "art/ui/menu/button_start",
                        on(modes, &PanelSelect::Button_GetStart)));
    return modes;
}

} // namespace home_scene
