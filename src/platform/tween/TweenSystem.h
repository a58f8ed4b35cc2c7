#pragma once
// Every running tween and tween sequence. The engine advances them once per
// frame, after the timed sequences, in the order they started: on a value
// driven by several tweens the last one started wins.
#include "platform/core/Math.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Engine;

class TweenSystem {
  public:
    // Adds a tween system to engine, advanced at the engine's tween step.
    static TweenSystem& install(Engine& engine);

    // Tweens the float behind get/set to end over duration seconds; dies with owner.
    Tween& to(Ref<Tracked> owner, std::function<float()> get, std::function<void(float)> set, float end,
              float duration);
    // Tweens the Vec2 behind get/set to end over duration seconds; dies with owner.
    Tween& to(Ref<Tracked> owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
              float duration);
    // Tweens the Vec3 behind get/set to end over duration seconds; dies with owner.
    Tween& to(Ref<Tracked> owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
              float duration);
    // An empty sequence to fill with append(); dies with owner.
    TweenSequence& sequence(Ref<Tracked> owner = {});
    // Plays `tween` again as if it had just been made, with its ease, delay and
    // callback: it reads its start value when it begins. For objects reused from
    // a pool, which keep their tweens (hold them with `keep`) instead of making
    // new ones. A tween still running starts over; one killed plays again.
    void replay(Tween& tween);
    // Shares ownership of `tween`, so that it outlives its last pass for `replay`.
    static std::shared_ptr<Tween> keep(Tween& tween);

    // Plays one frame: each tween the step of its own clock in `time`.
    // Tweens made during this call start moving in the next frame.
    void advance(const Time& time);
    // Tweens and sequences still running or waiting for their delay.
    std::size_t activeCount() const { return running_.size() + waiting_.size(); }

  private:
    template <class T>
    Tween& add(Ref<Tracked> owner, std::function<T()> get, std::function<void(T)> set, T end, float duration);

    // Started, in the order they started.
    std::vector<std::shared_ptr<TweenPlayable>> running_;
    // Waiting for their first frame or their delay, in the order they were made.
    std::vector<std::shared_ptr<TweenPlayable>> waiting_;
    // True while advance() walks the lists.
    bool advancing_ = false;
};

} // namespace platform
