#pragma once
// The panels the player sees over each other, the last opened on top. Opening
// and closing are queued and take effect at the end of the frame, so a panel
// may close itself, or open another, from inside its own callback. The top
// panel gets the Escape key and the keyboard focus; a panel that is covered
// keeps its focused button and gets it back when it is on top again.
#include <functional>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class Button;
class Engine;
class SceneObject;

class PanelStack {
  public:
    explicit PanelStack(Engine& engine) : engine_(engine) {}
    // The engine's stack, installed on first use; it applies its requests
    // after the frame's updates, sequences, tweens and load completions.
    static PanelStack& of(Engine& engine);

    // Puts `panel` on top at the end of the frame (moving it there when it is
    // open already); `onEscape` is what Escape does while it is on top.
    void push(SceneObject& panel, std::function<void()> onEscape = {});
    // Takes `panel` off the stack at the end of the frame, wherever it is.
    void pop(SceneObject& panel);
    // Whether `panel` is open once the requests of this frame are applied.
    bool isOpen(const SceneObject& panel) const;
    // The panel on top now, or empty.
    Ref<SceneObject> top() const;
    // Gives Escape to the top panel alone; false when no panel is open.
    bool escape();
    // Applies the queued requests in order and moves the focus with the top.
    void flush();
    // Calls `opened` with every panel that comes onto the stack, when its
    // opening takes effect (a panel moved to the top was open already).
    void onPanelOpened(std::function<void(SceneObject& panel)> opened);

  private:
    struct Entry {
        Ref<SceneObject> panel;
        std::function<void()> onEscape;
        // The button focused when the panel was last covered.
        Ref<Button> focus;
    };
    struct Request {
        Ref<SceneObject> panel;
        // Empty for a pop.
        std::function<void()> onEscape;
        bool open = false;
    };
    Entry* entryOf(const SceneObject* panel);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::vector<Request> requests_;
    std::vector<std::function<void(SceneObject&)>> openedListeners_;
};

} // namespace platform
