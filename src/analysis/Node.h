#pragma once
// A demo player's marker: falls a fixed distance per frame and goes back to
// the pool when it touches an object tagged "player".
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Node : public platform::Component {
  public:
    // -1 falls downward.
    int dir = -1;
    bool move = true;

    // Places the marker and makes it fall.
    void Init(platform::Vec3 position);
    void Stop() { move = false; }
    // Deactivates the marker, which frees it for the pool.
    void ReturnToPool();

    void update() override;
    void onTriggerEnter(platform::BoxCollider2D& other) override;
};
