#pragma once
// One value moving from where it is when the tween starts to an end value over
// a duration, along an easing curve. Made by TweenSystem::to(); keep a
// TweenHandle, not a reference, to reach it later.
#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenValueTarget.h"

#include <memory>

namespace platform {

class Tween final : public TweenOptions<Tween> {
  public:
    // Drives target over duration seconds; owner's death kills it.
    Tween(Ref<Tracked> owner, std::unique_ptr<TweenTarget> target, float duration);

    // The curve it follows (Ease::Default unless set).
    Tween& setEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    // Moves to `end` instead from its next start on, for a tween played again
    // (TweenSystem::replay); ignored by a tween of another type of value.
    template <class T> Tween& setEnd(T end) {
        if (auto* value = dynamic_cast<TweenValueTarget<T>*>(target_.get()))
            value->setEnd(end);
        return *this;
    }

  private:
    void begin() override;
    float playPass(float dt) override;
    void rewind() override;
    void forgetStart() override;

    std::unique_ptr<TweenTarget> target_;
    float duration_;
    float elapsed_ = 0.0f;
    Ease ease_ = Ease::Default;
    bool captured_ = false;
};

} // namespace platform
