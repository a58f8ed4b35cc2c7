#pragma once
// Reads back rendered Ogg Vorbis tracks, to measure what the game will play.
#include "StereoBuffer.h"

#include <platform/core/Result.h>

#include <string>

namespace compose {

// Decodes a stereo (or mono, copied to both sides) Ogg Vorbis file.
platform::Result<StereoBuffer> readOgg(const std::string& path);

} // namespace compose
