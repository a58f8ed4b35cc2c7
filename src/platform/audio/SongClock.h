#pragma once
// The clock of the song in play: the music player's position read once per
// frame, at the frame's stamp on the frame clock's steady counter, and never
// smaller than the last frame's. Between two samples song time is the line
// through them, which is how an input event stamped at a steady instant gets
// its song time (and a scripted press at a song time gets its stamp).
#include <functional>
#include <optional>

namespace platform {

class SongClock {
  public:
    // Follows a new song whose playback position (seconds) `position` reads;
    // `from`, when given, is where the song stands now, so that its first
    // frame steps from there (else its first frame stands still).
    void follow(std::function<double()> position, std::optional<double> from = std::nullopt);
    // No song: the clock stands still where it is.
    void release();
    // True while a song is followed.
    bool following() const { return static_cast<bool>(position_); }
    // True once the song followed has been sampled: songTime() is its time.
    bool sampled() const { return following() && sampled_; }
    // Songs followed so far; 1 during the first song of a run.
    int songNumber() const { return songNumber_; }

    // Reads the position once, at steady instant `stamp` (frame step 1).
    void sample(double stamp);
    // This frame's song time in seconds; the same for every reader in a frame.
    double songTime() const { return songTime_; }
    // Seconds the song advanced since the previous frame.
    double delta() const { return songTime_ - previousSongTime_; }
    // Song time at steady instant `stamp`: on the line through the last two
    // samples, never before the previous one.
    double songTimeAt(double stamp) const;
    // The steady instant at which the song reaches `songTime` on that line;
    // empty while the song stands still.
    std::optional<double> stampAt(double songTime) const;

  private:
    // Song seconds per steady second between the last two samples.
    double rate() const;

    std::function<double()> position_;
    int songNumber_ = 0;
    bool sampled_ = false;
    double stamp_ = 0.0;
    double previousStamp_ = 0.0;
    double songTime_ = 0.0;
    double previousSongTime_ = 0.0;
    // Where the song stood when it was followed, if told.
    std::optional<double> followedFrom_;
};

} // namespace platform
