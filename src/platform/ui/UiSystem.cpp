/*
 * Routes pointer and wheel input to the element under a screen point. pointerDown() remembers the
 * pressed button or toggle and the list around it, pointerMove() may turn the press into a scroll,
 * and pointerUp() completes the click and clears what was remembered. The element hit may be a
 * mere child, so the control that reacts is looked up through its parents.
 */
#include "platform/ui/UiSystem.h"

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListViewBase.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTree.h"

#include <cmath>

namespace platform {
namespace {

// A touch that travels this far (pixels) inside a list becomes a scroll.
constexpr float DRAG_THRESHOLD = 12.0f;

// The right and bottom edges are excluded, so two adjoining elements never both claim a point.
bool inside(const ScreenClip& r, Vec2 p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Whether the element itself takes touches (as opposed to being only a layout box).
bool takesTouches(SceneObject& o) {
    if (const Image* i = o.getComponent<Image>(); i && i->enabled() && i->raycastTarget)
        return true;
    if (const Text* t = o.getComponent<Text>(); t && t->enabled() && t->raycastTarget)
        return true;
    if (const CanvasGroup* g = o.getComponent<CanvasGroup>(); g && g->enabled() && g->blocksRaycasts)
        return true;
    return false;
}

// Starts at the object itself and passes over components that are inactive or disabled.
template <typename T> T* upward(SceneObject* o) {
    for (; o; o = o->parent().get())
        if (T* c = o->getComponent<T>(); c && c->isActiveAndEnabled())
            return c;
    return nullptr;
}

// A ListViewBase anywhere above wins, even over a nearer Scroller.
Component* scrollerAbove(SceneObject* o) {
    if (ListViewBase* list = upward<ListViewBase>(o))
        return list;
    return upward<Scroller>(o);
}

void scroll(Component* c, float delta) {
    if (auto* list = dynamic_cast<ListViewBase*>(c))
        list->dragBy(delta);
    else if (auto* scroller = dynamic_cast<Scroller*>(c))
        scroller->dragBy(delta);
}

} // namespace

struct UiSystem::Hit {
    SceneObject* object = nullptr;
    // Copied from the element that was hit; a button or toggle above it has its own flag, checked
    // separately.
    bool interactable = false;
    float scale = 1.0f;
};

UiSystem::Hit UiSystem::find(Vec2 screen) const {
    const std::vector<UiElement> elements = collectUi(engine_, engine_.renderer().screenSize());
    // Goes backwards, so the element collected last wins. One that is not interactable is still
    // returned and keeps the touch from those behind it.
    for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
        if (!e->blocksRaycasts || !inside(e->screen, screen) || !inside(e->clip, screen))
            continue;
        if (takesTouches(*e->object))
            return {e->object, e->interactable, e->scale};
    }
    return {};
}

Ref<SceneObject> UiSystem::hitTest(Vec2 screen) const {
    return Ref<SceneObject>(find(screen).object);
}

bool UiSystem::pointerDown(Vec2 screen) {
    const Hit hit = find(screen);
    if (!hit.object)
        return false;
    downAt_ = last_ = screen;
    scale_ = hit.scale;
    // Set before the interactable check, so a list can be dragged by a disabled element too.
    dragged_ = Ref<Component>(scrollerAbove(hit.object));
    if (!hit.interactable)
        return true;
    // A usable button takes the press before any toggle above the same element.
    if (Button* button = upward<Button>(hit.object); button && button->interactable) {
        pressed_ = Ref<Button>(button);
        button->press();
    } else if (Toggle* toggle = upward<Toggle>(hit.object); toggle && toggle->interactable) {
        pressedToggle_ = Ref<Toggle>(toggle);
    }
    return true;
}

void UiSystem::pointerMove(Vec2 screen) {
    Component* list = dragged_.get();
    if (!list)
        return;
    // Measured from where the touch began, so many small moves add up.
    const bool dragging = std::hypot(screen.x - downAt_.x, screen.y - downAt_.y) > DRAG_THRESHOLD;
    if (!dragging)
        return;
    // A press that turns into a scroll is let go without a click.
    if (Button* button = pressed_.get())
        button->release(false);
    pressed_.reset();
    pressedToggle_.reset();
    // last_ stays at the start until the threshold is passed, so the first scroll covers the whole
    // way: from y 300 to 280 at scale 2 it is 10 canvas units.
    scroll(list, (last_.y - screen.y) / scale_);
    last_ = screen;
}

void UiSystem::pointerUp(Vec2 screen) {
    const Hit hit = find(screen);
    // The click counts only when the pointer is still over the same button; otherwise the press
    // just ends.
    if (Button* button = pressed_.get())
        button->release(hit.object && upward<Button>(hit.object) == button);
    if (Toggle* toggle = pressedToggle_.get(); toggle && hit.object && upward<Toggle>(hit.object) == toggle)
        toggle->setIsOn(!toggle->isOn());
    pressed_.reset();
    pressedToggle_.reset();
    dragged_.reset();
}

// Ignores interactable, so the wheel scrolls over disabled elements as well.
void UiSystem::wheel(Vec2 screen, float notches) {
    const Hit hit = find(screen);
    if (!hit.object)
        return;
    if (auto* list = upward<ListViewBase>(hit.object))
        list->wheel(notches);
    else if (auto* scroller = upward<Scroller>(hit.object))
        scroller->wheel(notches);
}

} // namespace platform
