// Keyboard navigation of the home scene and its focus ring.
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/HomeSceneParts.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/MenuHome.h"
#include "ui/MenuKeys.h"
#include "ui/PanelSelect.h"
#include "ui/UI_Battle.h"
#include "ui/UI_FreePlay.h"
#include "ui/UI_MusicManager.h"

using platform::Ref;

namespace home_scene {
namespace {

// Escape on `panel` presses its back button, as a tap would (sound and all).
void escapeBy(platform::Engine& engine, PanelBase* panel, const char* backPath) {
    if (panel == nullptr)
        return;
    const Ref<platform::SceneObject> node = panel->object().findChild(backPath);
    const Ref<platform::Button> back(node ? node->getComponent<platform::Button>() : nullptr);
    panel->onEscape = [&engine, back] {
        if (auto* button = back.get())
            engine.input().clickButton(*button);
    };
}

} // namespace

MenuKeys& buildMenuKeys(platform::Engine& engine, platform::SceneObject& canvas, MenuHome& menu) {
    auto& keys = canvas.addComponent<MenuKeys>();
    // The home panel itself has no way back: Escape on it does nothing.
    escapeBy(engine, menu.uiFreePlay.get(), "Frame/BtnBack");
    escapeBy(engine, menu.uiBattle.get(), "Frame/BtnBack");
    escapeBy(engine, menu.panelSelect.get(), "Frame/BtnBack");
    escapeBy(engine, menu.uI_MusicManager.get(), "Frame/BtnBack");
    keys.focusRing = ui_kit::focusRing(engine, canvas);
    return keys;
}

} // namespace home_scene
