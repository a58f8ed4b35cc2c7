#pragma once
// Writes rendered tracks as Ogg Vorbis files, the form the game's audio loader reads.
#include "StereoBuffer.h"

#include <platform/core/Result.h>

#include <string>

namespace compose {

// Encodes `track` at the composer's rate (SAMPLE_RATE) in stereo, variable bit rate of the given quality
// (0..1), into `path`.
platform::Status writeOgg(const StereoBuffer& track, const std::string& path, float quality = 0.4f);

} // namespace compose
