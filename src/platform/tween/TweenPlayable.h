#pragma once
// What tweens and tween sequences share: an owner whose death ends them, a
// delay, loops, a clock (game, real or music time) and a completion callback.
#include "platform/core/Ref.h"
#include "platform/core/Tracked.h"
#include "platform/engine/TimeClock.h"

#include <functional>
#include <memory>

namespace platform {

class TweenPlayable : public std::enable_shared_from_this<TweenPlayable> {
  public:
    virtual ~TweenPlayable() = default;
    TweenPlayable(const TweenPlayable&) = delete;
    TweenPlayable& operator=(const TweenPlayable&) = delete;

    // Stops where it is; the completion callback is not called.
    void kill() { killed_ = true; }
    // True until it completes, is killed or loses its owner.
    bool isActive() const;
    // True once its delay has passed and it has begun to move.
    bool hasStarted() const { return started_; }
    // The clock whose seconds it plays.
    TimeClock clock() const { return clock_; }
    // True once a tween sequence has taken it over from the tween system.
    bool inSequence() const { return inSequence_; }

    // Plays dt more seconds of its clock. Returns the part of dt left over when it
    // completed or ended during this call, or a negative number while it still runs.
    float advance(float dt);
    // Back to the state before its first pass (a looping sequence replays its
    // items): values rewound to their start, delay and loops counted afresh.
    void restart();

  protected:
    // An owner that reads empty at creation means "owned by no object".
    explicit TweenPlayable(Ref<Tracked> owner);

    // Called once, when the delay has passed.
    virtual void begin() = 0;
    // Plays dt seconds of the current pass; returns the time left over once the
    // pass has ended, or a negative number while it runs.
    virtual float playPass(float dt) = 0;
    // Puts the values back to where the first pass started.
    virtual void rewind() = 0;
    // Forgets the start values read when it began, so the next begin reads them anew.
    virtual void forgetStart() {}

    float delay_ = 0.0f;
    // Passes to play; -1 repeats until killed.
    int loops_ = 1;
    TimeClock clock_ = TimeClock::Game;
    std::function<void()> onComplete_;

  private:
    friend class TweenSequence;
    friend class TweenSystem;

    // As if just made, the values left where they are (TweenSystem::replay).
    void reset();

    bool alive() const;

    Ref<Tracked> owner_;
    bool hasOwner_;
    bool killed_ = false;
    bool finished_ = false;
    bool started_ = false;
    float delayLeft_ = -1.0f;
    int loopsDone_ = 0;
    bool inSequence_ = false;
};

} // namespace platform
