/*
 * Runs a state machine and shows the current state's picture. Each update first takes at most one
 * transition, then moves the state's time on and calls the events it passes, and last hands the
 * picture to the object's FrameSink if it has changed. Both transitions and setController() go
 * through enter(), which resets the timers and calls the state's behaviours. Events and behaviours
 * may change the state or the controller from inside their own call, so the loops that call them
 * compare the entry counter before going on.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorHash.h"
#include "platform/animation/FrameSink.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

using ParameterType = AnimatorController::ParameterType;

int Animator::StringToHash(std::string_view name) {
    return animatorHash(name);
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.assign(controller_ ? controller_->parameters().size() : 0, 0);
    behaviours_.clear();
    // Forgetting the last picture makes the next update show a frame even if the new controller
    // starts on the same one.
    shown_.clear();
    framesPrepared_ = false;
    // Every state's behaviours made now rather than at its first entry, which
    // may come in the middle of a song.
    if (controller_)
        for (std::size_t state = 0; state < controller_->states().size(); ++state)
            makeBehaviours(state);
    // Room for the longest list now, so that filling calling_ in enter() needs no allocation
    // during play.
    calling_.reserve(mostBehaviours());
    if (controller_)
        enter(controller_->entry());
}

// The type must match as well as the hash: setBool() on an int parameter changes nothing and is
// logged. Without a controller the write is dropped silently.
void Animator::write(int hash, ParameterType type, int value) {
    const auto index = controller_ ? controller_->findParameter(hash) : std::nullopt;
    if (index && controller_->parameters()[*index].type == type)
        values_[*index] = value;
    else if (controller_)
        Log::line("animator on " + object().name + ": no such parameter of that type (" +
                  std::to_string(hash) + ")");
}

int Animator::read(int hash, ParameterType type) const {
    const auto index = controller_ ? controller_->findParameter(hash) : std::nullopt;
    return index && controller_->parameters()[*index].type == type ? values_[*index] : 0;
}

void Animator::setBool(int hash, bool value) {
    write(hash, ParameterType::Bool, value ? 1 : 0);
}
void Animator::setInteger(int hash, int value) {
    write(hash, ParameterType::Int, value);
}
void Animator::setTrigger(int hash) {
    write(hash, ParameterType::Trigger, 1);
}
void Animator::resetTrigger(int hash) {
    write(hash, ParameterType::Trigger, 0);
}
bool Animator::getBool(int hash) const {
    return read(hash, ParameterType::Bool) != 0;
}
int Animator::getInteger(int hash) const {
    return read(hash, ParameterType::Int);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return controller_ ? controller_->states()[state_].name : none;
}

// Turns the time in this pass into a frame number: 0.25 s at 12 fps gives frame 3. A state that
// doesn't loop lets passTime_ run past its end, and the upper limit then holds it on the last
// frame.
std::size_t Animator::frameIndex() const {
    const AnimatorController::State& state = controller_->states()[state_];
    const auto frame = static_cast<std::size_t>(std::max(0.0f, passTime_ * state.fps));
    return std::min(frame, state.frames.size() - 1);
}

const std::string& Animator::pictureForFrame() const {
    static const std::string none;
    return controller_ ? controller_->states()[state_].frames[frameIndex()] : none;
}

void Animator::onEnable() {
    if (controller_)
        enter(controller_->entry());
}

void Animator::update() {
    if (!controller_)
        return;
    // Kept alive for this call even if an event or behaviour swaps the controller.
    const std::shared_ptr<const AnimatorController> playing = controller_;
    // Before advance(), so a state entered here already gets this frame's time.
    transition();
    advance(engine().time().delta(clock) * speed);
    if (!controller_)
        return;
    FrameSink* sink = object().getComponent<FrameSink>();
    if (sink != nullptr && !framesPrepared_) {
        // All at once, on the first frame it plays: a pose first shown in the
        // middle of a song then finds its pictures ready instead of opening files.
        framesPrepared_ = true;
        for (const auto& state : playing->states())
            for (const std::string& frame : state.frames)
                sink->prepareFrame(frame);
    }
    const std::string& picture = pictureForFrame();
    if (picture == shown_)
        return;
    shown_ = picture;
    if (sink != nullptr)
        sink->showFrame(shown_);
}

// An entry in the map, even an empty one, marks the state as done, so an unregistered name is
// logged once per controller and not at each entry.
std::vector<std::shared_ptr<StateMachineBehaviour>>& Animator::makeBehaviours(std::size_t state) {
    auto [slot, firstEntry] = behaviours_.try_emplace(state);
    auto& instances = slot->second;
    if (firstEntry) {
        for (const std::string& name : controller_->states()[state].behaviours) {
            if (auto behaviour = StateMachineBehaviour::create(name))
                instances.push_back(std::move(behaviour));
            else
                Log::problem("animation state " + controller_->states()[state].name + " names behaviour " +
                             name + ", which is not registered");
        }
    }
    return instances;
}

std::size_t Animator::mostBehaviours() const {
    std::size_t most = 0;
    for (const auto& [state, instances] : behaviours_)
        most = std::max(most, instances.size());
    return most;
}

void Animator::enter(std::size_t state) {
    state_ = state;
    stateTime_ = 0.0f;
    passTime_ = 0.0f;
    nextEvent_ = 0;
    // A number of its own for this entry. If a behaviour below causes another entry, entries_
    // moves past it and the loop knows that its state is no longer current.
    const std::uint64_t entry = ++entries_;
    auto& instances = makeBehaviours(state);
    // Called from a list of their own, each held while it runs: a behaviour may
    // swap the controller. A behaviour that enters a state ends this loop at
    // once, so the nested enter() may reuse the list.
    calling_.assign(instances.begin(), instances.end());
    for (std::size_t i = 0; i < calling_.size(); ++i) {
        const std::shared_ptr<StateMachineBehaviour> behaviour = calling_[i];
        behaviour->onStateEnter(*this);
        if (entries_ != entry)
            return;
    }
}

// exitTime is counted in lengths of the state: 0.5 in a state of 2 s holds from 1 s on. stateTime_
// doesn't wrap at a loop, so 3 means three full passes. With no conditions the exit time alone
// decides, and with neither the transition holds at once.
bool Animator::holds(const AnimatorController::Transition& transition) const {
    if (transition.exitTime && stateTime_ < *transition.exitTime * controller_->states()[state_].length())
        return false;
    return std::all_of(transition.when.begin(), transition.when.end(),
                       [this](const AnimatorController::Condition& c) {
                           const int value = values_[c.parameter];
                           switch (c.test) {
                           case AnimatorController::Test::Equals:
                               return value == c.value;
                           case AnimatorController::Test::Greater:
                               return value > c.value;
                           case AnimatorController::Test::Less:
                               return value < c.value;
                           case AnimatorController::Test::Is:
                           case AnimatorController::Test::Trigger:
                               break;
                           }
                           return value == c.value;
                       });
}

// The first transition that holds wins, so their order in the controller is their priority. One
// without a source state applies from every state but its own target; otherwise it would restart
// that target on each update while its conditions hold.
void Animator::transition() {
    for (const AnimatorController::Transition& t : controller_->transitions()) {
        const bool fromHere = t.from ? *t.from == state_ : t.to != state_;
        if (!fromHere || !holds(t))
            continue;
        // Only the transition taken uses up its triggers. They are cleared before enter(), because
        // a behaviour called there may set the same trigger again, or swap the controller and with
        // it values_.
        for (const AnimatorController::Condition& c : t.when)
            if (c.test == AnimatorController::Test::Trigger)
                values_[c.parameter] = 0;
        enter(t.to);
        return;
    }
}

void Animator::advance(float dt) {
    const AnimatorController::State& state = controller_->states()[state_];
    const std::uint64_t entry = entries_;
    const float length = state.length();
    // Time never runs backwards: with a negative speed the state stands still.
    dt = std::max(dt, 0.0f);
    stateTime_ += dt;
    passTime_ += dt;
    // A huge step (a very high speed) plays at most the rest of this pass and one more.
    if (state.loop && passTime_ >= 2.0f * length)
        passTime_ = length + std::fmod(passTime_, length);
    for (;;) {
        // Stops at the end of the pass, so events up to and including that moment are called
        // before the time wraps.
        const float reached = std::min(passTime_, length);
        // Events are taken in list order: one listed after a later event waits for that one.
        while (nextEvent_ < state.events.size() && state.events[nextEvent_].time <= reached) {
            // The index moves on before the call, since a callback that enters a state sets
            // nextEvent_ to 0 for the new state, and that must stand.
            const std::string call = state.events[nextEvent_++].call;
            object().callOperation(call);
            // Removing the controller enters no state and leaves entries_ as it was, hence the
            // second test.
            if (entries_ != entry || !controller_)
                return;
        }
        if (!state.loop || passTime_ < length)
            return;
        // Subtracting keeps the time left over, so a loop doesn't drift from its clock.
        passTime_ -= length;
        nextEvent_ = 0;
    }
}

} // namespace platform
