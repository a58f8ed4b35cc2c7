#pragma once
// The fluent options tweens and tween sequences share; each returns the object
// itself so that options chain: tweens().to(...).setDelay(1).setLoops(-1).
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenPlayable.h"

#include <utility>

namespace platform {

template <class Self> class TweenOptions : public TweenPlayable {
  public:
    // Waits this many seconds (of its clock) before it starts and reads its start value.
    Self& setDelay(float seconds) {
        delay_ = seconds;
        return self();
    }
    // Plays passes times in all (-1: until killed), each pass beginning as type says.
    Self& setLoops(int passes, LoopType = LoopType::Restart) {
        loops_ = passes;
        return self();
    }
    // Plays in the seconds of that clock (game time unless set).
    Self& setClock(TimeClock clock) {
        clock_ = clock;
        return self();
    }
    // Follows real time, so it runs on while the game is paused (time scale 0).
    Self& setUnscaled(bool unscaled = true) { return setClock(unscaled ? TimeClock::Real : TimeClock::Game); }
    // Called once, after the last pass; never when killed.
    Self& onComplete(std::function<void()> callback) {
        onComplete_ = std::move(callback);
        return self();
    }

  protected:
    using TweenPlayable::TweenPlayable;

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace platform
