/*
 * Runs the life shared by tweens and sequences: advance() counts down the delay, calls begin()
 * once, then feeds time to playPass() and carries what is left into the next pass. Killing only
 * sets a flag that later checks read. restart() leaves that flag set, while reset() clears it and
 * drops the start values.
 */
#include "platform/tween/TweenPlayable.h"

#include <utility>

namespace platform {

TweenPlayable::TweenPlayable(Ref<Tracked> owner)
    : owner_(std::move(owner)), hasOwner_(static_cast<bool>(owner_)) {}

bool TweenPlayable::alive() const {
    return !killed_ && (!hasOwner_ || owner_.get() != nullptr);
}

bool TweenPlayable::isActive() const {
    return !finished_ && alive();
}

float TweenPlayable::advance(float dt) {
    if (finished_)
        return dt;
    if (!alive()) {
        killed_ = true;
        return dt;
    }
    if (!started_) {
        if (delayLeft_ < 0.0f)
            delayLeft_ = delay_;
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f)
            return -1.0f;
        // delayLeft_ is zero or negative here: a delay of 0.5 and a dt of 0.75 leave 0.25 seconds
        // to play.
        dt = -delayLeft_;
        started_ = true;
        begin();
    }
    for (;;) {
        const float left = playPass(dt);
        if (left < 0.0f)
            return -1.0f;
        // The pass may itself have killed this or its owner; onComplete_ is then skipped.
        if (!alive()) {
            killed_ = true;
            return left;
        }
        ++loopsDone_;
        if (loops_ >= 0 && loopsDone_ >= loops_) {
            finished_ = true;
            if (onComplete_)
                onComplete_();
            return left;
        }
        rewind();
        // A pass that takes no time would loop forever within one frame;
        // it plays once per frame instead.
        if (left >= dt)
            return -1.0f;
        dt = left;
    }
}

void TweenPlayable::restart() {
    rewind();
    finished_ = false;
    started_ = false;
    delayLeft_ = -1.0f;
    loopsDone_ = 0;
}

void TweenPlayable::reset() {
    forgetStart();
    killed_ = false;
    finished_ = false;
    started_ = false;
    delayLeft_ = -1.0f;
    loopsDone_ = 0;
}

} // namespace platform
