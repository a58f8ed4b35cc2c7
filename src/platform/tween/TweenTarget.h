#pragma once
// The value a tween drives, behind one interface so a tween of any value type
// is one kind of object.
namespace platform {

class TweenTarget {
  public:
    virtual ~TweenTarget() = default;
    // Reads the current value as the start; called once, when the tween first starts.
    virtual void captureStart() = 0;
    // Writes the value at progress (0 = start, 1 = end, beyond for overshooting curves).
    virtual void apply(float progress) = 0;
};

} // namespace platform
