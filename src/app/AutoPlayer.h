#pragma once
// A perfect player for tests and demos: presses each player note at its chart
// time by the music clock (the music player's position, the clock the song
// controller spawns by) and holds a long note until its trail has passed the
// receptor. It presses through the lane operations the buttons call and
// never looks at the arrows themselves. Dialogue lines it taps on once each
// has finished typing.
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

    void update() override;

    // How long after a note's time its lane is let go, for a trail of
    // `sustainSeconds` crossing at `speed` world units per second; 0 for a tap.
    static float holdSeconds(float sustainSeconds, float speed);

  private:
    struct Held {
        int lane = 0;
        // Music time at which to let go.
        float releaseAt = 0.0f;
    };

    void Press(GameManger& game, int lane);
    void Release(GameManger& game, int lane);

    platform::Ref<GameManger> game_;
    std::size_t next_ = 0;
    std::vector<Held> held_;
};
