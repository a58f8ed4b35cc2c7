#pragma once
// The UI service: lays out the canvases, hit-tests touches and routes them to
// buttons, toggles, sliders and scrolling lists.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Button;
class Engine;

class UiSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // A touch went down at a screen pixel; returns true when the UI took it.
    bool pointerDown(Vec2 screen);
    // The touch moved (drags scroll lists and move sliders).
    void pointerMove(Vec2 screen);
    // The touch ended; the release goes to the button that got the press.
    void pointerUp(Vec2 screen);
    // Mouse wheel notches over a screen pixel.
    void wheel(Vec2 screen, float notches);
    // True when a touch at the screen pixel would reach the UI (not the world).
    bool isOverUi(Vec2 screen) const;

    // The button Enter confirms.
    void setFocusedButton(Ref<Button> button) { focused_ = button; }
    Ref<Button> focusedButton() const { return focused_; }

private:
    Engine& engine_;
    Ref<Button> focused_;
    Ref<Button> pressed_;
};

} // namespace platform
