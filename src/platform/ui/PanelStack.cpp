/*
 * Records opens and closes as requests and applies them together in flush(), which the engine
 * calls in its Completions phase. The queries differ in what they see: isOpen() reads the queue
 * before the applied entries, while top() and escape() know only the applied ones. Panels are held
 * by references that can become empty, so lookups skip empty ones and flush() removes them.
 */
#include "platform/ui/PanelStack.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace platform {

PanelStack& PanelStack::of(Engine& engine) {
    if (auto* stack = engine.findService<PanelStack>())
        return *stack;
    // The phase callback keeps a reference to the stack, so the stack has to stay in place for as
    // long as the engine may run that phase.
    PanelStack& stack = engine.adoptService(std::make_unique<PanelStack>(engine));
    engine.onPhase(FramePhase::Completions, [&stack] { stack.flush(); });
    return stack;
}

void PanelStack::push(SceneObject& panel, std::function<void()> onEscape) {
    requests_.push_back({Ref<SceneObject>(&panel), std::move(onEscape), true});
}

void PanelStack::pop(SceneObject& panel) {
    requests_.push_back({Ref<SceneObject>(&panel), {}, false});
}

bool PanelStack::isOpen(const SceneObject& panel) const {
    // The newest request for a panel decides: after a push and then a pop in one frame the answer
    // is false, whatever entries_ holds.
    for (auto request = requests_.rbegin(); request != requests_.rend(); ++request)
        if (request->panel.get() == &panel)
            return request->open;
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.panel.get() == &panel; });
}

Ref<SceneObject> PanelStack::top() const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
        if (entry->panel)
            return entry->panel;
    return {};
}

bool PanelStack::escape() {
    const Ref<SceneObject> panel = top();
    if (!panel)
        return false;
    // A copy: the callback may ask for pushes and pops, which only queue.
    if (const std::function<void()> onEscape = entryOf(panel.get())->onEscape)
        onEscape();
    return true;
}

PanelStack::Entry* PanelStack::entryOf(const SceneObject* panel) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return e.panel.get() == panel; });
    return found == entries_.end() ? nullptr : &*found;
}

void PanelStack::flush() {
    const Ref<SceneObject> before = top();
    UiSystem* ui = engine_.findService<UiSystem>();
    const Ref<Button> focused = ui != nullptr ? ui->focusedButton() : Ref<Button>{};
    // Requests made by callbacks run below wait for the next flush.
    const std::vector<Request> requests = std::exchange(requests_, {});
    for (const Request& request : requests) {
        if (!request.panel)
            continue;
        Entry kept{request.panel, {}, {}};
        const bool wasOpen = entryOf(request.panel.get()) != nullptr;
        if (Entry* entry = entryOf(request.panel.get())) {
            // Moved out before the erase, which invalidates `entry`. A panel that is pushed again
            // keeps its saved focus this way, while its Escape callback is replaced below.
            kept = std::move(*entry);
            entries_.erase(entries_.begin() + (entry - entries_.data()));
        }
        if (!request.open)
            continue;
        kept.onEscape = request.onEscape;
        entries_.push_back(std::move(kept));
        // The panel is looked up again before each call, because a listener may have destroyed it.
        if (!wasOpen)
            for (std::size_t i = 0; i < openedListeners_.size(); ++i)
                if (SceneObject* panel = request.panel.get())
                    openedListeners_[i](*panel);
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.panel; });

    const Ref<SceneObject> after = top();
    // Only the net change counts: opening and closing B over A in one flush leaves A on top, and
    // the focus is not touched.
    if (after.get() == before.get())
        return;
    // Finds nothing when the old top was closed or destroyed, or when there was none, since empty
    // entries are already erased.
    if (Entry* covered = entryOf(before.get()))
        covered->focus = focused;
    // A newly opened panel has no saved button, so the focus is cleared until something sets it.
    if (ui != nullptr)
        ui->setFocusedButton(after ? entryOf(after.get())->focus : Ref<Button>{});
}

void PanelStack::onPanelOpened(std::function<void(SceneObject& panel)> opened) {
    openedListeners_.push_back(std::move(opened));
}

} // namespace platform
