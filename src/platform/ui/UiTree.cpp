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
#include <cmath>

namespace platform {
namespace {

// Canvas units as the ancestors' scales place them: p -> offset + factor * p.
struct Placement {
    Vec2 offset{0, 0};
    Vec2 factor{1, 1};
    Vec2 apply(Vec2 p) const { return offset + factor * p; }
};

struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    ScreenClip clip;
    Placement placement;
};

// The object's own scale about its pivot point, inside what its ancestors impose.
Placement scaledAbout(const Placement& outer, Vec2 pivot, Vec3 scale) {
    const Vec2 factor{scale.x, scale.y};
    return {outer.apply(pivot - factor * pivot), outer.factor * factor};
}

ScreenClip intersect(const ScreenClip& a, const ScreenClip& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

void walk(SceneObject& object, Inherited inherited, float scale, float screenHeight,
          std::vector<UiElement>& out) {
    if (!object.activeSelf())
        return;
    if (const CanvasGroup* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
        inherited.alpha *= group->alpha;
        inherited.blocks = inherited.blocks && group->blocksRaycasts;
        inherited.interactable = inherited.interactable && group->interactable;
    }
    RectTransform* rect = object.getComponent<RectTransform>();
    if (rect) {
        const Rect local = rect->canvasRect();
        const Vec2 pivot{local.x + local.width * rect->pivot.x, local.y + local.height * rect->pivot.y};
        inherited.placement = scaledAbout(inherited.placement, pivot, object.localScale());
        const Vec2 a = inherited.placement.apply({local.x, local.y});
        const Vec2 b = inherited.placement.apply({local.x + local.width, local.y + local.height});
        const Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        const ScreenClip screen{r.x * scale, screenHeight - (r.y + r.height) * scale, (r.x + r.width) * scale,
                                screenHeight - r.y * scale};
        out.push_back({&object, rect, screen, scale, inherited.alpha, inherited.blocks,
                       inherited.interactable, inherited.clip, inherited.placement.factor.x < 0,
                       inherited.placement.factor.y < 0});
        // Rows of a scrolling list show only inside the list's own rectangle.
        if (object.getComponent<ListViewBase>() || object.getComponent<Scroller>())
            inherited.clip = intersect(inherited.clip, screen);
    }
    for (auto& child : object.children())
        if (SceneObject* c = child.get())
            walk(*c, inherited, scale, screenHeight, out);
}

} // namespace

std::vector<UiElement> collectUi(Engine& engine, Vec2 screenSize) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine.findObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled())
            canvases.push_back(canvas);
    // Nested canvases are drawn as part of their parent's tree.
    std::erase_if(canvases, [](Canvas* c) {
        for (Ref<SceneObject> up = c->object().parent(); up; up = up->parent())
            if (up->getComponent<Canvas>())
                return true;
        return false;
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<UiElement> out;
    for (Canvas* canvas : canvases) {
        const CanvasScaler* scaler = canvas->object().getComponent<CanvasScaler>();
        const float scale = scaler ? scaler->scaleFactor(screenSize) : 1.0f;
        walk(canvas->object(), {}, scale, screenSize.y, out);
    }
    return out;
}

} // namespace platform
