#include "platform/ui/UiTree.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ListViewBase.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scroller.h"

#include <algorithm>

namespace platform {
namespace {

struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    ScreenClip clip;
};

ScreenClip intersect(const ScreenClip& a, const ScreenClip& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

void walk(SceneObject& object, Inherited inherited, float scale, float screenHeight, std::vector<UiElement>& out) {
    if (!object.activeSelf()) return;
    if (const CanvasGroup* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
        inherited.alpha *= group->alpha;
        inherited.blocks = inherited.blocks && group->blocksRaycasts;
        inherited.interactable = inherited.interactable && group->interactable;
    }
    RectTransform* rect = object.getComponent<RectTransform>();
    if (rect) {
        const Rect r = rect->canvasRect();
        const ScreenClip screen{r.x * scale, screenHeight - (r.y + r.height) * scale, (r.x + r.width) * scale, screenHeight - r.y * scale};
        out.push_back({&object, rect, screen, scale, inherited.alpha, inherited.blocks, inherited.interactable, inherited.clip});
        // Rows of a scrolling list show only inside the list's own rectangle.
        if (object.getComponent<ListViewBase>() || object.getComponent<Scroller>()) inherited.clip = intersect(inherited.clip, screen);
    }
    for (auto& child : object.children())
        if (SceneObject* c = child.get()) walk(*c, inherited, scale, screenHeight, out);
}

} // namespace

std::vector<UiElement> collectUi(Engine& engine, Vec2 screenSize) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine.findObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled()) canvases.push_back(canvas);
    // Nested canvases are drawn as part of their parent's tree.
    std::erase_if(canvases, [](Canvas* c) {
        for (Ref<SceneObject> up = c->object().parent(); up; up = up->parent())
            if (up->getComponent<Canvas>()) return true;
        return false;
    });
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UiElement> out;
    for (Canvas* canvas : canvases) {
        const CanvasScaler* scaler = canvas->object().getComponent<CanvasScaler>();
        const float scale = scaler ? scaler->scaleFactor(screenSize) : 1.0f;
        walk(canvas->object(), {}, scale, screenSize.y, out);
    }
    return out;
}

} // namespace platform
