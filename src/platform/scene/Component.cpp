/*
 * Handles a component's enabled state, its operations called by name, and its delayed calls and
 * sequences. Operations are stored in the component, while delayed calls and sequences go to the
 * engine reached through the owning object, so using those needs an attached component.
 */
#include "platform/scene/Component.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace platform {

Component::~Component() = default;

Engine& Component::engine() const {
    return object_->engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Reached only on a real change, and after the new value is stored, so the object sees the
    // current state.
    object_->refreshRunning();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::offer(std::string name, std::function<void()> operation) {
    for (auto& [existing, op] : operations_)
        if (existing == name) {
            // Replacing in place keeps names unique, so a lookup can stop at its first match.
            op = std::move(operation);
            return;
        }
    operations_.emplace_back(std::move(name), std::move(operation));
}

bool Component::callOffered(std::string_view name) {
    for (auto& [existing, op] : operations_)
        if (existing == name) {
            // Copy first: the operation may replace itself.
            auto call = op;
            // Return right after the call: an operation that offers another may grow the list and
            // invalidate this loop.
            call();
            return true;
        }
    return false;
}

bool Component::offers(std::string_view name) const {
    return std::any_of(operations_.begin(), operations_.end(),
                       [&](const auto& p) { return p.first == name; });
}

void Component::invoke(std::string_view name, float seconds) {
    // Calls add up: invoking a name twice queues two entries, and cancelInvoke() removes both.
    engine().delayedCalls_.push_back({Ref<Component>(this), std::string(name), seconds});
}

void Component::cancelInvoke(std::string_view name) {
    auto& calls = engine().delayedCalls_;
    std::erase_if(calls,
                  [&](const Engine::DelayedCall& c) { return c.owner.get() == this && c.name == name; });
}

bool Component::isInvoking(std::string_view name) const {
    const auto& calls = engine().delayedCalls_;
    return std::any_of(calls.begin(), calls.end(),
                       [&](const Engine::DelayedCall& c) { return c.owner.get() == this && c.name == name; });
}

SequenceHandle Component::startSequence(Sequence sequence) {
    return engine().startSequence(*this, std::move(sequence));
}

void Component::stopSequence(SequenceHandle& handle) {
    if (handle)
        engine().stopSequence(handle.id);
    // Clearing the caller's handle keeps it from referring to a stopped sequence.
    handle = {};
}

void Component::stopAllSequences() {
    engine().stopSequencesOf(*this);
}

} // namespace platform
