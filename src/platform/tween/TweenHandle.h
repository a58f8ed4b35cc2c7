#pragma once
// A weak handle to a tween or tween sequence: reads inactive once it has
// completed or been killed, and never keeps it alive.
#include "platform/tween/TweenPlayable.h"

#include <memory>

namespace platform {

class TweenHandle {
  public:
    // A handle to nothing.
    TweenHandle() = default;
    // A handle to playable (a Tween or TweenSequence).
    TweenHandle(TweenPlayable& playable) : playable_(playable.weak_from_this()) {}

    // True while the tween still runs (or waits for its delay).
    bool isActive() const {
        const auto playable = playable_.lock();
        return playable && playable->isActive();
    }
    // Kills the tween if it still runs; does nothing otherwise.
    void kill() {
        if (const auto playable = playable_.lock())
            playable->kill();
    }

  private:
    std::weak_ptr<TweenPlayable> playable_;
};

} // namespace platform
