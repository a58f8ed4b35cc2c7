/*
 * Free functions that assemble interface nodes from engine objects and platform components. The
 * box and fill helpers attach a child with its rectangle, canvas makes a root, and the picture,
 * label and button helpers put the visible and clickable parts on such nodes. No state is kept
 * here: what is built lives in the engine's object tree, and callers get references or a Ref into
 * it to adjust afterwards.
 */
#include "scenes/TemplatesUi.h"

#include <utility>

#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

using platform::Color;
using platform::Ref;
using platform::SceneObject;
using platform::Vec2;

namespace ui_kit {

Color ink() {
    return Color::fromHex("#1d1433");
}
Color paper() {
    return Color::fromHex("#f4efff");
}
Color accent() {
    return Color::fromHex("#ff4fa3");
}
Color gold() {
    return Color::fromHex("#ffd23f");
}
// The last byte is the opacity: 170 of 255 is about two thirds, so what lies behind still shows
// through.
Color dim() {
    return Color::fromBytes(10, 6, 20, 170);
}

SceneObject& canvas(platform::Engine& engine, const std::string& name, int sortingOrder) {
    auto& root = engine.createObject(name);
    root.addComponent<platform::RectTransform>();
    root.addComponent<platform::Canvas>().sortingOrder = sortingOrder;
    auto& scaler = root.addComponent<platform::CanvasScaler>();
    scaler.referenceResolution = REFERENCE_RESOLUTION;
    // The same units as the stage's HUD at every screen shape, so the banner
    // strip is as tall there as the HUD leaves room for.
    scaler.fitInside = true;
    return root;
}

SceneObject& box(platform::Engine& engine, const std::string& name, SceneObject& parent, Vec2 position,
                 Vec2 size) {
    auto& node = engine.createObject(name, Ref<SceneObject>(&parent));
    auto& rect = node.addComponent<platform::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return node;
}

SceneObject& fill(platform::Engine& engine, const std::string& name, SceneObject& parent) {
    auto& node = engine.createObject(name, Ref<SceneObject>(&parent));
    auto& rect = node.addComponent<platform::RectTransform>();
    // Anchors at the parent's opposite corners with a zero sizeDelta tie the rectangle to the
    // parent's own size, so it follows when the parent is resized.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    return node;
}

platform::Image& picture(SceneObject& node, Color color, const std::string& picturePath) {
    auto& image = node.addComponent<platform::Image>();
    image.color = color;
    // Returning before the asset lookup leaves the component without a picture, which is how
    // callers get a flat rectangle.
    if (picturePath.empty())
        return image;
    image.picture = node.engine().assets().picture(picturePath);
    return image;
}

platform::Text& label(platform::Engine& engine, const std::string& name, SceneObject& parent, Vec2 position,
                      Vec2 size, const std::string& text, int fontSize, Color color) {
    auto& node = box(engine, name, parent, position, size);
    auto& label = node.addComponent<platform::Text>();
    label.text = text;
    label.fontSize = static_cast<float>(fontSize);
    label.color = color;
    label.alignment = platform::TextAlignment::MiddleCenter;
    return label;
}

platform::Button& button(platform::Engine& engine, const std::string& name, SceneObject& parent,
                         Vec2 position, Vec2 size, const std::string& picturePath,
                         std::function<void()> onClick) {
    auto& node = box(engine, name, parent, position, size);
    // White as the tint keeps the art's own colours.
    picture(node, Color::white(), picturePath);
    auto& button = node.addComponent<platform::Button>();
    button.onClick.addPersistentListener(std::move(onClick));
    return button;
}

// The two overloads differ only by the Color before the callback: with it the string is a caption,
// without it the string is taken as a picture path.
platform::Button& button(platform::Engine& engine, const std::string& name, SceneObject& parent,
                         Vec2 position, Vec2 size, const std::string& caption, Color color,
                         std::function<void()> onClick) {
    auto& node = box(engine, name, parent, position, size);
    picture(node, color);
    // The caption is sized from the button's height and truncated to a whole number: a height of
    // 72 gives 28.8, so 28.
    auto& text =
        label(engine, "Caption", node, {0, 0}, size, caption, static_cast<int>(size.y * 0.4f), ink());
    text.bold = true;
    auto& button = node.addComponent<platform::Button>();
    button.onClick.addPersistentListener(std::move(onClick));
    return button;
}

namespace {
// In canvas units; the height of the horizontal bars and the width of the vertical ones.
constexpr float FOCUS_RING_WIDTH = 6.0f;
} // namespace

platform::Ref<platform::RectTransform> focusRing(platform::Engine& engine, platform::SceneObject& canvas) {
    auto& ring = ui_kit::box(engine, "FocusRing", canvas, {0, 0}, {100, 100});
    struct Bar {
        const char* name;
        platform::Vec2 anchorMin, anchorMax, size;
    };
    // Each bar spans one edge. On the axis where the anchors run from 0 to 1 the size is added to
    // the stretch, so 0 means exactly the edge's length; on the other axis the anchors coincide
    // and the size is the thickness. For the initial 100 by 100 ring, Top is 100 wide and 6 high.
    const Bar bars[] = {
        {"Top", {0, 1}, {1, 1}, {0, FOCUS_RING_WIDTH}},
        {"Bottom", {0, 0}, {1, 0}, {0, FOCUS_RING_WIDTH}},
        {"Left", {0, 0}, {0, 1}, {FOCUS_RING_WIDTH, 0}},
        {"Right", {1, 0}, {1, 1}, {FOCUS_RING_WIDTH, 0}},
    };
    for (const Bar& bar : bars) {
        auto& node = engine.createObject(bar.name, platform::Ref<platform::SceneObject>(&ring));
        auto& rect = node.addComponent<platform::RectTransform>();
        rect.anchorMin = bar.anchorMin;
        rect.anchorMax = bar.anchorMax;
        rect.sizeDelta = bar.size;
        // The bars take no pointer hits, so the frame does not block clicks on the button it
        // surrounds.
        ui_kit::picture(node, ui_kit::gold()).raycastTarget = false;
    }
    ring.setActive(false);
    return platform::Ref<platform::RectTransform>(ring.getComponent<platform::RectTransform>());
}

} // namespace ui_kit
