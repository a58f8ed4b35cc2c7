#include "platform/animation/Animator.h"

#include "platform/animation/FrameSink.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace platform {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, so hashes may be kept as constants.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::setBool(int hash, bool value) { setInteger(hash, value ? 1 : 0); }
bool Animator::getBool(int hash) const { return getInteger(hash) != 0; }

void Animator::setInteger(int hash, int value) {
    if (!controller_) return;
    int i = controller_->parameterIndex(hash);
    if (i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

int Animator::getInteger(int hash) const {
    if (!controller_) return 0;
    int i = controller_->parameterIndex(hash);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0;
}

void Animator::setTrigger(int hash) { setInteger(hash, 1); }
void Animator::resetTrigger(int hash) { setInteger(hash, 0); }

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = -1;
    shownState_ = -1;
    behaviours_.clear();
    values_.clear();
    if (!controller_) return;
    values_.assign(controller_->parameters.size(), 0);
    for (auto& state : controller_->states) {
        auto& made = behaviours_.emplace_back();
        for (auto& name : state.behaviours)
            if (auto b = StateMachineBehaviour::create(name)) made.push_back(std::move(b));
    }
    enterState(controller_->entry);
}

std::string Animator::currentState() const {
    return controller_ && state_ >= 0 ? controller_->states[static_cast<std::size_t>(state_)].name : "";
}

int Animator::frameIndex() const {
    auto& state = controller_->states[static_cast<std::size_t>(state_)];
    if (state.frames.empty()) return -1;
    int n = static_cast<int>(state.frames.size());
    int index = static_cast<int>(std::floor(stateTime_ * state.fps));
    return state.loop ? index % n : std::min(index, n - 1);
}

std::string Animator::pictureForFrame() const {
    if (!controller_ || state_ < 0) return "";
    int i = frameIndex();
    return i < 0 ? "" : controller_->states[static_cast<std::size_t>(state_)].frames[static_cast<std::size_t>(i)];
}

void Animator::enterState(int index) {
    state_ = index;
    stateTime_ = 0;
    showFrame();
    auto controller = controller_;
    auto& entered = behaviours_[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < entered.size() && controller_ == controller && state_ == index; ++i)
        entered[i]->onStateEnter(*this);
}

bool Animator::transitionFires(const AnimatorTransition& t) const {
    if (t.from ? *t.from != state_ : t.to == state_) return false;
    for (auto& c : t.conditions) {
        int v = values_[static_cast<std::size_t>(c.parameter)];
        bool holds = false;
        switch (c.kind) {
        case AnimatorCondition::Kind::Is:
        case AnimatorCondition::Kind::Equals: holds = v == c.value; break;
        case AnimatorCondition::Kind::Greater: holds = v > c.value; break;
        case AnimatorCondition::Kind::Less: holds = v < c.value; break;
        case AnimatorCondition::Kind::Trigger: holds = v != 0; break;
        }
        if (!holds) return false;
    }
    if (t.exitTime) {
        float length = controller_->states[static_cast<std::size_t>(state_)].length();
        if (length > 0 && stateTime_ / length < *t.exitTime) return false;
    }
    return true;
}

void Animator::consumeTriggers(const AnimatorTransition& t) {
    for (auto& c : t.conditions)
        if (c.kind == AnimatorCondition::Kind::Trigger) values_[static_cast<std::size_t>(c.parameter)] = 0;
}

bool Animator::evaluateTransitions() {
    for (auto& t : controller_->transitions)
        if (transitionFires(t)) {
            consumeTriggers(t);
            enterState(t.to);
            return true;
        }
    return false;
}

// Events fire when playback crosses their time: [from, to) of state time,
// once per pass of a looping state.
void Animator::fireEvents(float from, float to) {
    auto controller = controller_;
    int state = state_;
    auto& s = controller->states[static_cast<std::size_t>(state)];
    float length = s.length();
    for (auto& e : s.events) {
        if (s.loop && length > 0) {
            for (float pass = std::floor(from / length); pass <= std::floor(to / length); ++pass) {
                float at = pass * length + e.time;
                if (at >= from && at < to) object().callOperation(e.call);
                if (controller_ != controller || state_ != state) return;
            }
        } else if (e.time >= from && e.time < to) {
            object().callOperation(e.call);
            if (controller_ != controller || state_ != state) return;
        }
    }
}

void Animator::update() {
    if (!controller_ || state_ < 0) return;
    // Transitions set by parameters since the last frame take effect before time moves on.
    evaluateTransitions();
    float from = stateTime_;
    stateTime_ += engine().time().deltaTime * speed;
    fireEvents(from, stateTime_);
    if (controller_ && state_ >= 0) showFrame();
}

void Animator::showFrame() {
    if (!controller_ || state_ < 0) return;
    int frame = frameIndex();
    if (frame < 0 || (frame == shownFrame_ && state_ == shownState_)) return;
    shownFrame_ = frame;
    shownState_ = state_;
    auto& state = controller_->states[static_cast<std::size_t>(state_)];
    for (auto* sink : object().getComponents<FrameSink>())
        sink->showFrame(state.frames[static_cast<std::size_t>(frame)], state.pivot);
}

} // namespace platform
