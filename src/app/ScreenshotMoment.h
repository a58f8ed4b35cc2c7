#pragma once
// When a run asked for a --screenshot takes it. With a song, --at counts song
// time, so a slow start-up does not move the picture off the stage. A song
// that stands still short of that time (failed, paused, over) or never starts
// must not keep the run waiting for ever: the picture is then taken when the
// song would have got there had it kept going, or after a long wait for a
// song that never came.
#include <optional>
#include <string>

class ScreenshotMoment {
  public:
    // Seconds a song must stand still before the picture stops waiting for it.
    static constexpr double STILL_SECONDS = 5.0;
    // Seconds of game time past --at after which a song that never started is no longer awaited.
    static constexpr double NO_SONG_SECONDS = 120.0;

    ScreenshotMoment(double at, bool songTime) : at_(at), songTime_(songTime) {}
    // Whether --at counts song time.
    bool countsSongTime() const { return songTime_; }
    // Asked once a frame with the game time and, while a song is sampled, its number and song time.
    // Counting song time, the game time must be unscaled: a failed or paused song stops the scaled one.
    bool due(double gameTime, std::optional<int> songNumber, double songTime);
    // Why the picture is not at --at, when it is not; empty otherwise.
    const std::string& notice() const { return notice_; }

  private:
    double at_;
    bool songTime_;
    // The song seen last, how far it had come and the game time it last moved on.
    std::optional<int> song_;
    double songReached_ = 0.0;
    double movedAt_ = 0.0;
    std::string notice_;
};
