#include "ui/UiTap.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

bool tapButton(platform::Engine& engine, platform::Button& button) {
    for (const platform::UiElement& element : platform::collectUi(engine, engine.renderer().screenSize())) {
        if (element.object != &button.object()) continue;
        const platform::Vec2 centre{(element.screen.left + element.screen.right) / 2,
                                    (element.screen.top + element.screen.bottom) / 2};
        // Only a touch that lands on the button (or on its own picture or label) may count.
        platform::Ref<platform::SceneObject> hit = engine.ui().hitTest(centre);
        while (hit && hit.get() != &button.object()) hit = hit->parent();
        if (!hit) return false;
        engine.input().simulatePointerDown(centre);
        engine.input().simulatePointerUp(centre);
        return true;
    }
    return false;
}
