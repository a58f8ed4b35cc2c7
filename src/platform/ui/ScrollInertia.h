#pragma once
// The fling of a dragged list: the drag speed carries on after the finger
// lifts and dies away with friction, in real time.
namespace platform {

class ScrollInertia {
  public:
    // A drag of `delta` this frame; its speed carries on once dragging stops.
    void dragged(float delta);
    // Stops the fling.
    void stop() { velocity_ = 0.0f; }
    // The distance to scroll in a frame of `dt` seconds (0 while dragging or at rest).
    float step(float dt);
    float velocity() const { return velocity_; }

  private:
    float velocity_ = 0.0f;
    bool draggedThisFrame_ = false;
};

} // namespace platform
