/*
 * Decides, frame by frame, whether the picture is due. Game time needs one comparison; song time
 * also needs the last song seen, how far it came and when it last advanced, so that a stalled or
 * absent song ends the wait with a notice.
 */
#include "app/ScreenshotMoment.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", value);
    return text;
}

} // namespace

bool ScreenshotMoment::due(double gameTime, std::optional<int> songNumber, double songTime) {
    if (!songTime_)
        return gameTime >= at_;
    if (songNumber) {
        if (songNumber != song_ || songTime > songReached_) {
            // A new song starts its wait afresh: a story's next song is not held to the last one.
            song_ = songNumber;
            songReached_ = songTime;
            movedAt_ = gameTime;
        }
        if (songTime >= at_)
            return true;
    }
    if (!song_) {
        if (gameTime < at_ + NO_SONG_SECONDS)
            return false;
        notice_ = "no song had started after " + seconds(gameTime) +
                  " of game time; the picture shows the game then";
        return true;
    }
    const double still = gameTime - movedAt_;
    // With at_ at 30, a song stuck at 10 is waited for 20 s; one stuck at 28 gets the 5 s minimum,
    // not 2.
    if (still < std::max(at_ - songReached_, STILL_SECONDS))
        return false;
    notice_ = "the song stopped at " + seconds(songReached_) + ", short of --at " + seconds(at_) +
              "; the picture shows the game " + seconds(still) + " later";
    return true;
}
