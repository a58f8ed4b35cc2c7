#pragma once
// The UI service: hit-tests touches against the canvases and routes them to
// buttons, toggles and scrolling lists. The top-most element that takes
// touches wins; a touch-blocking overlay group swallows touches under it.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Button;
class Component;
class Engine;
class SceneObject;
class Toggle;

class UiSystem {
  public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // A touch went down at a screen pixel; returns true when the UI took it.
    bool pointerDown(Vec2 screen);
    // The touch moved: drags scroll lists (and cancel a press inside them).
    void pointerMove(Vec2 screen);
    // The touch ended; the release goes to the button that got the press.
    void pointerUp(Vec2 screen);
    // Mouse wheel notches over a screen pixel (positive scrolls toward the end).
    void wheel(Vec2 screen, float notches);
    // The UI object a touch at the pixel would reach, or empty when it reaches the world.
    Ref<SceneObject> hitTest(Vec2 screen) const;

    // The button Enter confirms.
    void setFocusedButton(Ref<Button> button) { focused_ = button; }
    Ref<Button> focusedButton() const { return focused_; }

  private:
    struct Hit;
    Hit find(Vec2 screen) const;

    Engine& engine_;
    Ref<Button> focused_;
    Ref<Button> pressed_;
    Ref<Toggle> pressedToggle_;
    Ref<Component> dragged_;
    Vec2 downAt_{0, 0};
    Vec2 last_{0, 0};
    float scale_ = 1.0f;
};

} // namespace platform
