#pragma once
// A behaviour attached to a scene object. The engine calls its hooks: awake
// when it is added, start before its first update, update every frame while
// its object is active and it is enabled, onEnable/onDisable when that
// changes, onDestroy when it goes, and the trigger hooks on contacts.
// Everything a component starts (sequences, delayed calls, tweens it owns,
// load callbacks) dies with it.
#include "platform/core/Tracked.h"
#include "platform/scene/Sequence.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class BoxCollider2D;
class Engine;
class SceneObject;

// Identifies one running sequence of a component; empty when default-made.
struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component : public Tracked {
  public:
    Component() = default;
    ~Component() override;

    // Hooks, called by the engine.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(BoxCollider2D& /*other*/) {}
    virtual void onTriggerExit(BoxCollider2D& /*other*/) {}

    // The object this component is attached to.
    SceneObject& object() const { return *object_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    // Enabling or disabling calls onEnable/onDisable when that changes whether it runs.
    void setEnabled(bool enabled);
    // True when it is enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // True once start() has run.
    bool started() const { return started_; }

    // Offers an operation by name, for animation events and delayed calls.
    void offer(std::string name, std::function<void()> operation);
    // Calls the offered operation of that name; false when there is none.
    bool callOffered(std::string_view name);
    bool offers(std::string_view name) const;

    // Calls the offered operation `name` after `seconds` of game time.
    void invoke(std::string_view name, float seconds);
    // Cancels every pending delayed call of that name on this component.
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;

    // Starts a timed sequence owned by this component; it runs at once up to its first wait.
    SequenceHandle startSequence(Sequence sequence);
    // Stops the sequence; the handle becomes empty.
    void stopSequence(SequenceHandle& handle);
    void stopAllSequences();

  private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* object_ = nullptr; // the owner; a component never outlives it
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool running_ = false; // whether onEnable has been delivered without a matching onDisable
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
};

} // namespace platform
