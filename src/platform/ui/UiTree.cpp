/*
 * Flattens the object trees of the enabled top-level canvases into one list, back to front.
 * collectUi gathers and sorts the canvases, then walk goes down each tree, adding a parent before
 * its children. What ancestors impose travels in Inherited, passed by value so that one subtree's
 * changes can't leak into a sibling.
 */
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
    // The pivot must stay where it is, so the offset takes up the shift that scaling causes. With
    // pivot 100, scale 2 and no outer scaling the offset is -100: 100 stays at 100 and 110 goes to
    // 120.
    const Vec2 factor{scale.x, scale.y};
    return {outer.apply(pivot - factor * pivot), outer.factor * factor};
}

// Rectangles that don't overlap give an inverted result, with left past right or top past bottom.
ScreenClip intersect(const ScreenClip& a, const ScreenClip& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

void walk(SceneObject& object, Inherited inherited, float scale, float screenHeight,
          std::vector<UiElement>& out) {
    if (!object.activeSelf())
        return;
    // Folded in before the element is added, so a group applies to its own object too. Alphas
    // multiply (0.5 inside 0.5 gives 0.25), and a flag once false stays false further down.
    if (const CanvasGroup* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
        inherited.alpha *= group->alpha;
        inherited.blocks = inherited.blocks && group->blocksRaycasts;
        inherited.interactable = inherited.interactable && group->interactable;
    }
    RectTransform* rect = object.getComponent<RectTransform>();
    // An object without a rectangle adds no element, but its children are still walked.
    if (rect) {
        const Rect local = rect->canvasRect();
        const Vec2 pivot{local.x + local.width * rect->pivot.x, local.y + local.height * rect->pivot.y};
        inherited.placement = scaledAbout(inherited.placement, pivot, object.localScale());
        const Vec2 a = inherited.placement.apply({local.x, local.y});
        const Vec2 b = inherited.placement.apply({local.x + local.width, local.y + local.height});
        // A negative factor swaps the corners; min and abs restore a positive size.
        const Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        // Screen y runs downward: at scale 1 on a 1080-pixel screen, y 100 to 150 becomes top 930
        // and bottom 980.
        const ScreenClip screen{r.x * scale, screenHeight - (r.y + r.height) * scale, (r.x + r.width) * scale,
                                screenHeight - r.y * scale};
        // The clip stored here comes from the ancestors; a list narrows it only afterwards, so its
        // frame isn't cut by its own viewport.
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
    std::vector<UiElement> out;
    collectUi(engine, screenSize, out);
    return out;
}

void collectUi(Engine& engine, Vec2 screenSize, std::vector<UiElement>& out) {
    // Per thread and kept: the renderer collects every frame, and this keeps that free of allocations.
    thread_local std::vector<std::pair<int, Canvas*>> canvases;
    thread_local std::vector<Canvas*> found;
    engine.findObjectsOfType(found);
    canvases.clear();
    for (Canvas* canvas : found) {
        if (!canvas->isActiveAndEnabled())
            continue;
        // Nested canvases are drawn as part of their parent's tree.
        bool nested = false;
        for (Ref<SceneObject> up = canvas->object().parent(); up && !nested; up = up->parent())
            nested = up->getComponent<Canvas>() != nullptr;
        if (!nested)
            canvases.emplace_back(static_cast<int>(canvases.size()), canvas);
    }
    // By drawing order, then creation order (a stable sort without its buffer).
    std::sort(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
        return a.second->sortingOrder != b.second->sortingOrder
                   ? a.second->sortingOrder < b.second->sortingOrder
                   : a.first < b.first;
    });
    out.clear();
    for (const auto& [position, canvas] : canvases) {
        const CanvasScaler* scaler = canvas->object().getComponent<CanvasScaler>();
        const float scale = scaler ? scaler->scaleFactor(screenSize) : 1.0f;
        walk(canvas->object(), {}, scale, screenSize.y, out);
    }
}

} // namespace platform
