#pragma once
// Decodes Ogg Vorbis and WAV files into clips at a given rate. Safe to call
// from a worker thread; a malformed file is a failed result, never a crash.
#include "platform/audio/AudioClip.h"
#include "platform/core/Result.h"

#include <memory>
#include <string>

namespace platform {

// Decodes the file and resamples it to `sampleRate`; the clip is named after the file.
Result<std::shared_ptr<AudioClip>> decodeAudioFile(const std::string& path, int sampleRate);

} // namespace platform
