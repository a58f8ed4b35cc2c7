#pragma once
// Which clock a wait or a tween follows.
namespace platform {

enum class TimeClock {
    // Scaled game time: frozen while the game is paused (time scale 0).
    Game,
    // Real time, whatever the time scale (countdowns, popups, dialogue).
    Real,
    // The song's playback position: stands still while the music is paused or stalls.
    Music,
    // The sound device's output: the clock the music plays on, running while
    // the song is paused or not started yet (a count-in before it).
    Device,
};

} // namespace platform
