#include "platform/tween/Tween.h"

#include <utility>

namespace platform {

Tween::Tween(Ref<Tracked> owner, std::unique_ptr<TweenTarget> target, float duration)
    : TweenOptions<Tween>(std::move(owner)), target_(std::move(target)), duration_(duration) {}

void Tween::begin() {
    // A restarted loop or sequence replays from the first start, not from
    // wherever the value is now.
    if (!captured_)
        target_->captureStart();
    captured_ = true;
}

float Tween::playPass(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        const float left = elapsed_ - duration_;
        elapsed_ = duration_;
        target_->apply(1.0f);
        return left;
    }
    target_->apply(evaluateEase(ease_, elapsed_ / duration_));
    return -1.0f;
}

void Tween::rewind() {
    elapsed_ = 0.0f;
    if (captured_)
        target_->apply(0.0f);
}

void Tween::forgetStart() {
    elapsed_ = 0.0f;
    captured_ = false;
}

} // namespace platform
