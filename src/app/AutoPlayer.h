#pragma once
// A perfect player for tests and demos: presses each player note at its chart
// time on the song clock and holds a long note until its trail has passed the
// receptor. Its presses are lane key events stamped with the very instant the
// note is due, delivered like a player's (and an input script's), so they are
// judged as a player's would be; it never looks at the arrows themselves.
// Dialogue lines it taps on once each has finished typing.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class GameManger;

class AutoPlayer : public platform::Component {
  public:
    // Extra hold after a trail's end has passed the receptor, seconds: the
    // arrow must have left the receptor's box before the lane is let go.
    static constexpr float HOLD_MARGIN_SECONDS = 0.1f;
    // The hold after a trail's end this player keeps: 0 lets go just as the
    // end reaches the receptor, below 0 that much before.
    float holdMarginSeconds = HOLD_MARGIN_SECONDS;

    void update() override;

    // How long after a note's time its lane is let go, for a trail of
    // `sustainSeconds` crossing at `speed` world units per second, held
    // `margin` seconds past its end; 0 for a tap.
    static float holdSeconds(float sustainSeconds, float speed, float margin = HOLD_MARGIN_SECONDS);

  private:
    struct Held {
        int lane = 0;
        // Music time at which to let go.
        float releaseAt = 0.0f;
    };

    // Delivers a lane key event stamped at song time `at`.
    void Send(int lane, bool down, double at);

    platform::Ref<GameManger> game_;
    std::size_t next_ = 0;
    std::vector<Held> held_;
    // The stamp of the last event sent: events go out in the order they happened.
    double lastStamp_ = 0.0;
};
