#pragma once
// One instruction from the main thread to the mixer thread.
#include "platform/audio/AudioClip.h"
#include "platform/audio/TrackStream.h"

#include <cstdint>
#include <memory>

namespace platform {

struct MixCommand {
    enum class Type : std::uint8_t { Play, Pause, Resume, Stop, Volume, Loop, Seek, OneShot, Release };
    Type type = Type::Stop;
    int voice = 0;
    // Serial of the position-changing command (play, seek, stop) this one belongs to.
    std::uint32_t serial = 0;
    std::shared_ptr<const AudioClip> clip;
    // The playing of a streamed clip that a play or seek starts.
    std::shared_ptr<TrackStream> stream;
    long frame = 0;
    float volume = 1.0f;
    bool flag = false;
};

} // namespace platform
