#pragma once
// The input service: turns window events (mouse, touch, keyboard, game
// controllers) and simulated ones into UI touches, world-object presses and
// key bindings.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/AppEvent.h"
#include "platform/input/Gamepads.h"
#include "platform/input/Key.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Button;
class Engine;
class WorldTouchTarget;

class Input {
  public:
    explicit Input(Engine& engine) : engine_(engine) {}

    // Calls onDown when the key goes down and onUp when it comes up; returns the binding id.
    int bindKey(Key key, std::function<void()> onDown, std::function<void()> onUp = {});
    // The same, for a press only while `when` holds. A controller button no
    // binding takes acts as its keyboard twin in the menus: the d-pad as the
    // arrow keys, A and Start as Enter, B and Back as Escape.
    int bindKey(Key key, std::function<void()> onDown, std::function<void()> onUp,
                std::function<bool()> when);
    // Removes a binding.
    void unbindKey(int id);
    // Binds a key to a button's press and release (the very operations a touch runs).
    int bindKeyToButton(Key key, Button& button);

    // Calls `listener` on each background or focus event; returns its id.
    int onAppEvent(std::function<void(AppEvent)> listener);
    // Removes an app-event listener.
    void removeAppListener(int id);

    // Simulated input for tests, input scripts and the autoplay bot; delivered
    // at once, stamped now or at the steady instant given.
    void simulatePointerDown(Vec2 screen);
    void simulatePointerMove(Vec2 screen);
    void simulatePointerUp(Vec2 screen);
    void simulateWheel(Vec2 screen, float notches);
    void simulateKey(Key key, bool down);
    void simulateKey(Key key, bool down, double stamp);
    // The game controllers open now.
    const Gamepads& gamepads() const { return pads_; }

    // When the input being delivered happened, on the frame clock's steady
    // counter (Engine::now): an event's own timestamp, not the frame that reads it.
    double eventStamp() const { return stamp_; }
    // True while an event is being delivered (inside a key binding, a button's
    // press or a touch handler): only then does eventStamp() tell its instant.
    bool delivering() const { return delivering_ > 0; }
    void simulateAppEvent(AppEvent event);
    // Presses and releases a button as a tap on it would.
    void clickButton(Button& button);

    // Where the pointer is, in screen pixels.
    Vec2 pointerPosition() const { return pointer_; }
    // Reads pending window and controller events (frame step 2); mouse events
    // also carry touches. A window starts the game-controller support.
    void pollEvents();

  private:
    void pointerDown(Vec2 screen);
    void pointerMove(Vec2 screen);
    void pointerUp(Vec2 screen);
    void key(Key key, bool down);
    void padButton(int instanceId, Key button, bool down);
    void padRemoved(int instanceId);
    Vec2 worldPoint(Vec2 screen) const;

    struct Binding {
        int id;
        Key key;
        std::function<void()> onDown;
        std::function<void()> onUp;
        std::function<bool()> when;
    };
    // Counts the events being delivered, for delivering().
    struct Delivering {
        explicit Delivering(int& depth) : depth_(depth) { ++depth_; }
        ~Delivering() { --depth_; }
        Delivering(const Delivering&) = delete;
        Delivering& operator=(const Delivering&) = delete;
        int& depth_;
    };

    Engine& engine_;
    int delivering_ = 0;
    // Shared so that a handler running while another binds or unbinds keys
    // stays alive; an unbound one is marked (id 0) and swept after the event.
    std::vector<std::shared_ptr<Binding>> bindings_;
    int dispatching_ = 0;
    double stamp_ = 0.0;
    struct AppListener {
        int id;
        std::function<void(AppEvent)> listener;
    };
    void appEvent(AppEvent event);
    std::vector<AppListener> appListeners_;
    int nextId_ = 1;
    Vec2 pointer_{0.0f, 0.0f};
    bool pointerOnUi_ = false;
    Ref<WorldTouchTarget> touched_;
    Gamepads pads_;
    // The keyboard twin a controller button went down as, so that it comes up as that too.
    std::array<std::optional<Key>, KEY_COUNT> twinDown_{};
    // Buttons held on each controller, let go when it is pulled out.
    struct HeldButton {
        int pad;
        Key button;
    };
    std::vector<HeldButton> held_;
};

} // namespace platform
