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

constexpr float RING_WIDTH = 6.0f;

// A frame of four gold bars that stretches with its rectangle.
Ref<platform::RectTransform> focusRing(platform::Engine& engine, platform::SceneObject& canvas) {
    auto& ring = ui_kit::box(engine, "FocusRing", canvas, {0, 0}, {100, 100});
    struct Bar {
        const char* name;
        platform::Vec2 anchorMin, anchorMax, size;
    };
    const Bar bars[] = {
        {"Top", {0, 1}, {1, 1}, {0, RING_WIDTH}},
        {"Bottom", {0, 0}, {1, 0}, {0, RING_WIDTH}},
        {"Left", {0, 0}, {0, 1}, {RING_WIDTH, 0}},
        {"Right", {1, 0}, {1, 1}, {RING_WIDTH, 0}},
    };
    for (const Bar& bar : bars) {
        auto& node = engine.createObject(bar.name, Ref<platform::SceneObject>(&ring));
        auto& rect = node.addComponent<platform::RectTransform>();
        rect.anchorMin = bar.anchorMin;
        rect.anchorMax = bar.anchorMax;
        rect.sizeDelta = bar.size;
        ui_kit::picture(node, ui_kit::gold()).raycastTarget = false;
    }
    ring.setActive(false);
    return Ref<platform::RectTransform>(ring.getComponent<platform::RectTransform>());
}

// Escape on `panel` presses its back button, as a tap would (sound and all).
void escapeBy(platform::Engine& engine, PanelBase* panel, const char* backPath) {
    if (panel == nullptr) return;
    const Ref<platform::SceneObject> node = panel->object().findChild(backPath);
    const Ref<platform::Button> back(node ? node->getComponent<platform::Button>() : nullptr);
    panel->onEscape = [&engine, back] {
        if (auto* button = back.get()) engine.input().clickButton(*button);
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
    keys.focusRing = focusRing(engine, canvas);
    return keys;
}

} // namespace home_scene
