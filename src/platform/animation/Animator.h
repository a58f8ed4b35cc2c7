#pragma once
// Plays an animation controller on its object: keeps the parameter values,
// follows the transitions, calls the events of the state playing and shows
// its current frame through the object's FrameSink. Advances in update() by
// its clock's time × speed: game time unless told otherwise, so it stands
// still while the game is paused.
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/TimeClock.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Animator : public Component {
  public:
    // Playback speed: 1 plays states at their authored rate, 2 twice as fast.
    float speed = 1.0f;
    // The clock it plays on.
    TimeClock clock = TimeClock::Game;

    // The number a parameter name is known by; the same name always gives the same number.
    static int StringToHash(std::string_view name);

    // Plays controller from its entry state with default parameters (nullptr stops playing).
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Parameter writes; a name the controller lacks, or of another type, is ignored.
    void setBool(std::string_view name, bool value) { setBool(StringToHash(name), value); }
    void setBool(int hash, bool value);
    void setInteger(std::string_view name, int value) { setInteger(StringToHash(name), value); }
    void setInteger(int hash, int value);
    // Sets a trigger: it stays set until a transition uses it or it is reset.
    void setTrigger(std::string_view name) { setTrigger(StringToHash(name)); }
    void setTrigger(int hash);
    void resetTrigger(std::string_view name) { resetTrigger(StringToHash(name)); }
    void resetTrigger(int hash);
    // Parameter reads; false or 0 for a name the controller lacks.
    bool getBool(std::string_view name) const { return getBool(StringToHash(name)); }
    bool getBool(int hash) const;
    int getInteger(std::string_view name) const { return getInteger(StringToHash(name)); }
    int getInteger(int hash) const;

    // Name of the state playing; empty without a controller.
    const std::string& currentState() const;
    // Seconds of game time × speed since the current state was entered.
    float stateTime() const { return stateTime_; }
    // Picture path of the frame showing; empty without a controller.
    const std::string& pictureForFrame() const;

    // Back to the entry state (parameters kept) whenever the animator is enabled again.
    void onEnable() override;
    void update() override;

  private:
    void write(int hash, AnimatorController::ParameterType type, int value);
    int read(int hash, AnimatorController::ParameterType type) const;
    void enter(std::size_t state);
    // The behaviour instances of `state`, made on the first call.
    std::vector<std::shared_ptr<StateMachineBehaviour>>& makeBehaviours(std::size_t state);
    std::size_t mostBehaviours() const;
    void transition();
    bool holds(const AnimatorController::Transition& transition) const;
    void advance(float dt);
    std::size_t frameIndex() const;

    std::shared_ptr<const AnimatorController> controller_;
    // One per controller parameter; bools and triggers are 0 or 1.
    std::vector<int> values_;
    std::size_t state_ = 0;
    float stateTime_ = 0.0f;
    float passTime_ = 0.0f;
    std::size_t nextEvent_ = 0;
    // Counts state entries, so an event callback that changes state stops the
    // rest of the old state's events.
    std::uint64_t entries_ = 0;
    std::string shown_;
    // Whether the frame sink has been told every frame of the controller.
    bool framesPrepared_ = false;
    // The behaviours enter() is calling, kept from call to call.
    std::vector<std::shared_ptr<StateMachineBehaviour>> calling_;
    // The behaviour instances of each state that has been entered, by state index.
    // Shared so that a behaviour that swaps the controller outlives its own call.
    std::map<std::size_t, std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours_;
};

} // namespace platform
