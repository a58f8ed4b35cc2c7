#pragma once
// Code attached by name to states of animation controllers: an animator makes
// one instance per state that names it and calls it each time the state is
// entered. Game code registers its kinds once, at start-up.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Animator;

class StateMachineBehaviour {
  public:
    // Makes a fresh instance of one registered kind.
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    virtual ~StateMachineBehaviour() = default;
    // Called each time a state carrying this behaviour is entered.
    virtual void onStateEnter(Animator& animator) = 0;

    // Makes name (as written in controller files) available to controllers.
    static void registerType(std::string name, Factory factory);
    // A new instance of the kind registered as name, or nullptr when there is none.
    static std::unique_ptr<StateMachineBehaviour> create(std::string_view name);
};

} // namespace platform
