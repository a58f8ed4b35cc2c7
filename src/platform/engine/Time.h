#pragma once
// The engine's clocks as seen by one frame; every reader in a frame agrees.
#include "platform/engine/TimeClock.h"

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
    // Seconds the song clock advanced this frame (0 without a song, paused or stalled).
    float musicDeltaTime = 0;
    // Seconds of sound the output device played this frame (runs while a song is paused too).
    float deviceDeltaTime = 0;
    // Game time and real time since the engine started.
    double time = 0;
    double unscaledTime = 0;
    // The frame clock's steady counter at the start of this frame, in seconds:
    // the instant the song clock was sampled, and the base of input stamps.
    double frameStamp = 0;
    // Frames run so far, counting the current one.
    std::uint64_t frameCount = 0;
    // Frames per second the real clock paces to.
    int targetFrameRate = 60;

    // This frame's step of the given clock, in seconds.
    float delta(TimeClock clock) const {
        switch (clock) {
        case TimeClock::Real:
            return unscaledDeltaTime;
        case TimeClock::Music:
            return musicDeltaTime;
        case TimeClock::Device:
            return deviceDeltaTime;
        case TimeClock::Game:
            break;
        }
        return deltaTime;
    }
};

} // namespace platform
