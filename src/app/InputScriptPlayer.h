#pragma once
// Replays an input script as real input events: each is delivered at the
// input step of the first frame that has reached its time, stamped with the
// very instant it names, so the game judges it as if a player had pressed
// then. Key lines count from the player's creation (start-up); lane lines
// follow the song clock of the song in play and press that lane's key.
#include <cstddef>

#include "app/InputScript.h"

namespace platform {
class Engine;
}

class InputScriptPlayer {
  public:
    // Starts the replay at the engine's input step; the player must outlive the frames.
    InputScriptPlayer(platform::Engine& engine, InputScript script);
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    // Events delivered so far.
    std::size_t delivered() const { return delivered_; }

  private:
    void step();
    void replayKeys();
    void replaySong();

    platform::Engine& engine_;
    InputScript script_;
    double startStamp_;
    std::size_t nextKey_ = 0;
    int song_ = 0;
    std::size_t nextLane_ = 0;
    std::size_t delivered_ = 0;
};
