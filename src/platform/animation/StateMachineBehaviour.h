#pragma once
// Code run when an animation state is entered, registered by name so a
// controller file can name it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Animator;

// Base of a state-enter behaviour.
class StateMachineBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    virtual ~StateMachineBehaviour() = default;
    // Called when the state it is attached to is entered.
    virtual void onStateEnter(Animator& animator) = 0;

    // Makes a behaviour type available to controllers under `name`.
    static void registerType(std::string name, Factory factory);
    // A new behaviour of the named type, or nullptr when none is registered.
    static std::unique_ptr<StateMachineBehaviour> create(std::string_view name);
};

} // namespace platform
