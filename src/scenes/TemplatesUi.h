#pragma once
// Building blocks of the game's screens: canvases, boxes, pictures, labels and
// buttons laid out in canvas units (reference resolution 1920 x 1080, origin
// at the parent's centre, y up).
#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

namespace platform {
class RectTransform;
}

namespace ui_kit {

// The canvas size every screen is authored for.
inline constexpr platform::Vec2 REFERENCE_RESOLUTION{1920.0f, 1080.0f};
// The advert banner's strip along the bottom of the canvas; what the player
// must read or tap stays above it.
inline constexpr float BANNER_HEIGHT = 72.0f;

// Palette shared by the screens.
platform::Color ink();
platform::Color paper();
platform::Color accent();
platform::Color gold();
platform::Color dim();

// A root canvas drawn at `sortingOrder` (higher is in front).
platform::SceneObject& canvas(platform::Engine& engine, const std::string& name, int sortingOrder);
// A box of `size` centred at `position` within `parent`.
platform::SceneObject& box(platform::Engine& engine, const std::string& name, platform::SceneObject& parent,
                           platform::Vec2 position, platform::Vec2 size);
// A box covering its whole parent.
platform::SceneObject& fill(platform::Engine& engine, const std::string& name, platform::SceneObject& parent);
// A picture on `node`: the art at `picturePath` when it exists, tinted by `color`;
// a flat `color` otherwise.
platform::Image& picture(platform::SceneObject& node, platform::Color color,
                         const std::string& picturePath = {});
// A centred label.
platform::Text& label(platform::Engine& engine, const std::string& name, platform::SceneObject& parent,
                      platform::Vec2 position, platform::Vec2 size, const std::string& text, int fontSize,
                      platform::Color color);
// A button drawn by its art (icon and label in the picture).
platform::Button& button(platform::Engine& engine, const std::string& name, platform::SceneObject& parent,
                         platform::Vec2 position, platform::Vec2 size, const std::string& picturePath,
                         std::function<void()> onClick);
// A flat button with a caption; `onClick` runs on every click.
platform::Button& button(platform::Engine& engine, const std::string& name, platform::SceneObject& parent,
                         platform::Vec2 position, platform::Vec2 size, const std::string& caption,
                         platform::Color color, std::function<void()> onClick);
// The keyboard's focus ring: a frame of four gold bars that stretches with
// its rectangle, hidden until a button has the focus.
platform::Ref<platform::RectTransform> focusRing(platform::Engine& engine, platform::SceneObject& canvas);

} // namespace ui_kit
