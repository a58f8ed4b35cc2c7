#pragma once
// A tween target reached through a getter and a setter, for any value type with
// + and - and scaling by a float (float, Vec2, Vec3).
#include "platform/tween/TweenTarget.h"

#include <functional>
#include <utility>

namespace platform {

template <class T> class TweenValueTarget final : public TweenTarget {
  public:
    // Drives the value behind get/set from its value at start toward end.
    TweenValueTarget(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), start_(end), end_(end) {}

    void captureStart() override { start_ = get_(); }
    // Where the next pass heads.
    void setEnd(T end) { end_ = end; }
    void apply(float progress) override { set_(start_ + (end_ - start_) * progress); }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_;
    T end_;
};

} // namespace platform
