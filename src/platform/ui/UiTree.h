#pragma once
// The visible UI elements of every canvas in drawing order (back to front),
// with what their ancestors impose: group opacity, touch blocking,
// interactability, the clip of scrolling lists, and their local scales (a
// scale grows or shrinks an element about its pivot; a negative one mirrors it).
#include "platform/core/Math.h"
#include "platform/render/DrawQuad.h"

#include <vector>

namespace platform {

class Engine;
class RectTransform;
class SceneObject;

struct UiElement {
    SceneObject* object;
    RectTransform* rect;
    // Screen rectangle of the element, in pixels.
    ScreenClip screen;
    // Screen pixels per canvas unit.
    float scale;
    // Product of every enclosing group's alpha.
    float alpha;
    // False when an enclosing group lets touches through.
    bool blocksRaycasts;
    // False when an enclosing group is not interactable.
    bool interactable;
    // The enclosing list's viewport, if any.
    ScreenClip clip;
    // A negative scale on the element or an ancestor mirrors its picture.
    bool mirrorX = false;
    bool mirrorY = false;
};

// Collected afresh for each use: the tree changes between frames.
std::vector<UiElement> collectUi(Engine& engine, Vec2 screenSize);
// The same into `out` (emptied first), which keeps its capacity from call to call.
void collectUi(Engine& engine, Vec2 screenSize, std::vector<UiElement>& out);

} // namespace platform
