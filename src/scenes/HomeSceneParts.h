#pragma once
// The parts of the home scene, each built under the home canvas, and the
// menu widgets they share. Art paths are those of content/art/README.md.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/engine/Engine.h"
#include "platform/render/Picture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/TemplatesUi.h"
#include "ui/DifficultChooser.h"

class MenuHome;
class MenuKeys;
class PanelSelect;
class PanelOptions;
class UI_Battle;
class UI_FreePlay;
class UI_MusicManager;
class BasicListAdapterSong;

namespace home_scene {

// The panels in drawing order: each is built closed, the home panel first.
MenuHome& buildHomePanel(platform::Engine& engine, platform::SceneObject& canvas);
// The home panel's Options button, last in its lower row; the options panel is built after the home panel.
void optionsButton(platform::Engine& engine, MenuHome& menu, std::function<void()> onClick);
PanelSelect& buildModePanel(platform::Engine& engine, platform::SceneObject& canvas);
UI_Battle& buildStoryPanel(platform::Engine& engine, platform::SceneObject& canvas);
UI_FreePlay& buildFreePlayPanel(platform::Engine& engine, platform::SceneObject& canvas);
PanelOptions& buildOptionsPanel(platform::Engine& engine, platform::SceneObject& canvas);
// The song shop.
UI_MusicManager& buildShopPanel(platform::Engine& engine, platform::SceneObject& canvas);
// The free-play song list inside the free-play panel.
BasicListAdapterSong& buildSongList(platform::Engine& engine, UI_FreePlay& panel);
// Keyboard navigation over the panels, with its focus ring.
MenuKeys& buildMenuKeys(platform::Engine& engine, platform::SceneObject& canvas, MenuHome& menu);

// Shared widgets.

// A closed panel root covering the canvas: dimmed, with the group PanelBase
// takes; `dimmed` false leaves the backdrop clear.
template <typename Panel>
Panel& panelRoot(platform::Engine& engine, const std::string& name, platform::SceneObject& canvas,
                 bool dimmed = true) {
    auto& root = ui_kit::fill(engine, name, canvas);
    // The clear root still takes touches, so an open panel covers what lies beneath.
    ui_kit::picture(root, dimmed ? ui_kit::dim() : platform::Color::clear());
    auto& group = root.addComponent<platform::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    return root.addComponent<Panel>();
}
// The area round a panel's card: a tap there calls `onTap` (it closes the panel).
void besideTap(platform::Engine& engine, platform::SceneObject& root, std::function<void()> onTap);
// The framed menu card with `title` on its ribbon, centred on the safe area;
// its children are laid out from its centre (the card is 1600 x 960).
platform::SceneObject& menuFrame(platform::Engine& engine, platform::SceneObject& root,
                                 const std::string& title);
// A picture from the engine's cache, for fields that hold pictures.
std::shared_ptr<const platform::Picture> pictureFile(platform::Engine& engine, const std::string& path);
// The three difficulty pictures, easy first.
DifficultChooser::Pictures difficultyPictures(platform::Engine& engine);
// The round back button at the frame's top-left corner.
platform::Button& backButton(platform::Engine& engine, platform::SceneObject& frame,
                             std::function<void()> onClick);
// A readable label: bold, outlined, in the menu's paper colour.
platform::Text& menuLabel(platform::Engine& engine, const std::string& name, platform::SceneObject& parent,
                          platform::Vec2 position, platform::Vec2 size, const std::string& text,
                          int fontSize);
// The coin plate with its balance label.
platform::Ref<platform::Text> coinPlate(platform::Engine& engine, platform::SceneObject& parent,
                                        platform::Vec2 position);
// A difficulty chooser centred at `position`: a group holding the picture
// between two arrows that call `previous` and `next`.
struct Chooser {
    platform::Ref<platform::CanvasGroup> group;
    platform::Ref<platform::Image> picture;
};
Chooser difficultyChooser(platform::Engine& engine, platform::SceneObject& parent, platform::Vec2 position,
                          platform::Vec2 pictureSize, std::function<void()> previous,
                          std::function<void()> next);

// Runs `call` on the component while it exists.
template <typename Target> std::function<void()> on(Target& target, void (Target::*call)()) {
    return [ref = platform::Ref<Target>(&target), call] {
        if (auto* live = ref.get())
            (live->*call)();
    };
}

} // namespace home_scene
