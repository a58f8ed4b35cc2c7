/*
 * Finds a button by its path of object names and presses it with simulated pointer input at the
 * middle of its drawn rectangle. The press is sent only after a hit test at that point leads back
 * to the button, so a true result means the input was sent, not that the button acted on it.
 */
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
        if (element.object != &button.object())
            continue;
        const platform::Vec2 centre{(element.screen.left + element.screen.right) / 2,
                                    (element.screen.top + element.screen.bottom) / 2};
        // Only a touch that lands on the button (or on its own picture or label) may count.
        platform::Ref<platform::SceneObject> hit = engine.ui().hitTest(centre);
        // Climbs from the object that was hit: a label inside the button ends at the button, an
        // unrelated object ends at null.
        while (hit && hit.get() != &button.object())
            hit = hit->parent();
        if (!hit)
            return false;
        engine.input().simulatePointerDown(centre);
        engine.input().simulatePointerUp(centre);
        return true;
    }
    return false;
}

platform::Button* findButton(const platform::Engine& engine, const std::string& path) {
    const auto slash = path.find('/');
    // Without a slash, find returns npos and substr takes the whole path as the top object's name.
    const platform::Ref<platform::SceneObject> root = engine.find(path.substr(0, slash));
    if (!root)
        return nullptr;
    const platform::Ref<platform::SceneObject> node =
        slash == std::string::npos ? root : root->findChild(path.substr(slash + 1));
    if (!node || !node->activeInHierarchy())
        return nullptr;
    return node->getComponent<platform::Button>();
}
