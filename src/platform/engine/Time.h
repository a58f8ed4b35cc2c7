#pragma once
// The engine's clocks as seen by one frame; every reader in a frame agrees.
#include <cstdint>

namespace platform {

struct Time {
    // Longest frame the game steps at once; a longer stall is treated as this.
    static constexpr float maxDeltaTime = 1.0f / 3.0f;

    // Seconds of game time this frame: capped real elapsed time × timeScale.
    float deltaTime = 0;
    // Seconds of real time this frame, capped, unaffected by timeScale.
    float unscaledDeltaTime = 0;
    // 0 freezes game time (pause, fail); 1 is normal speed.
    float timeScale = 1;
    // Physics step in seconds of game time.
    float fixedDeltaTime = 0.02f;
    // Game time and real time since the engine started.
    double time = 0;
    double unscaledTime = 0;
    // Frames run so far, counting the current one.
    std::uint64_t frameCount = 0;
    // Frames per second the real clock paces to.
    int targetFrameRate = 60;
};

} // namespace platform
