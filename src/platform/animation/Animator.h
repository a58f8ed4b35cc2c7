#pragma once
// Plays an animation controller on its object: keeps the parameter values,
// follows transitions, shows frames through the object's FrameSink, fires
// events and state-enter behaviours.
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The animation player component.
class Animator : public Component {
public:
    // The stable hash of a parameter name.
    static int StringToHash(std::string_view name);

    // Sets a bool parameter (by name or hash); unknown names are ignored.
    void setBool(std::string_view name, bool value) { setBool(StringToHash(name), value); }
    void setBool(int hash, bool value);
    bool getBool(std::string_view name) const { return getBool(StringToHash(name)); }
    bool getBool(int hash) const;
    // Sets an int parameter.
    void setInteger(std::string_view name, int value) { setInteger(StringToHash(name), value); }
    void setInteger(int hash, int value);
    int getInteger(std::string_view name) const { return getInteger(StringToHash(name)); }
    int getInteger(int hash) const;
    // Raises a trigger; it stays raised until a transition consumes it.
    void setTrigger(std::string_view name) { setTrigger(StringToHash(name)); }
    void setTrigger(int hash);
    void resetTrigger(std::string_view name) { resetTrigger(StringToHash(name)); }
    void resetTrigger(int hash);

    // Playback speed multiplier (frame rate and event times).
    float speed = 1;

    // Swaps the controller; parameters reset and the entry state starts.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Name of the state playing ("" without a controller).
    std::string currentState() const;
    // Seconds the current state has played (at its speed).
    float stateTime() const { return stateTime_; }
    // Picture path of the frame showing now ("" without a controller).
    std::string pictureForFrame() const;

    void update() override;

private:
    void enterState(int index);
    bool transitionFires(const AnimatorTransition& transition) const;
    void consumeTriggers(const AnimatorTransition& transition);
    bool evaluateTransitions();
    void fireEvents(float from, float to);
    void showFrame();
    int frameIndex() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_;
    int state_ = -1;
    float stateTime_ = 0;
    // Per state, the behaviours run when it is entered; made once per controller.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    int shownState_ = -1;
    int shownFrame_ = -1;
};

} // namespace platform
