#include "platform/audio/SongClock.h"

#include <algorithm>

namespace platform {

void SongClock::follow(std::function<double()> position, std::optional<double> from) {
    position_ = std::move(position);
    ++songNumber_;
    sampled_ = false;
    followedFrom_ = from;
}

void SongClock::release() {
    position_ = {};
}

void SongClock::sample(double stamp) {
    previousStamp_ = stamp_;
    previousSongTime_ = songTime_;
    stamp_ = stamp;
    if (!position_) {
        previousSongTime_ = songTime_;
        return;
    }
    const double now = position_();
    if (!sampled_) {
        // A new song starts its own time line.
        sampled_ = true;
        // What the song advanced since it was followed is this frame's step, when that is known.
        previousSongTime_ = std::min(followedFrom_.value_or(now), now);
        previousStamp_ = stamp;
        songTime_ = now;
        return;
    }
    songTime_ = std::max(songTime_, now);
}

double SongClock::rate() const {
    const double steady = stamp_ - previousStamp_;
    return steady > 0.0 ? (songTime_ - previousSongTime_) / steady : 0.0;
}

double SongClock::songTimeAt(double stamp) const {
    return std::max(previousSongTime_, songTime_ + (stamp - stamp_) * rate());
}

std::optional<double> SongClock::stampAt(double songTime) const {
    const double r = rate();
    if (r <= 0.0)
        return std::nullopt;
    return stamp_ + (songTime - songTime_) / r;
}

} // namespace platform
