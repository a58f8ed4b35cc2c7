#pragma once
// Decodes a whole audio file (WAV, FLAC, Ogg Vorbis, Opus, MP3) into a clip at
// a given rate. Safe to call from a worker thread; a malformed, truncated or
// out-of-limits file is a failed result, never a crash or a shorter clip.
#include "platform/audio/AudioClip.h"
#include "platform/core/Result.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioFile;

// How far a decode has come: frames of the file read so far, of all its frames. Heard every few
// blocks and once at the end with `done == total`, on the decoding thread.
using DecodeProgress = std::function<void(long done, long total)>;

// Decodes the file and resamples it to `sampleRate`; the clip is named after the file.
Result<std::shared_ptr<AudioClip>> decodeAudioFile(const std::string& path, int sampleRate,
                                                   const DecodeProgress& progress = {});
// The same for a file held in memory (`name` is the file it came from).
Result<std::shared_ptr<AudioClip>> decodeAudioMemory(std::string_view bytes, const std::string& name,
                                                     int sampleRate);
// Clips longer than this stream from their file (music, voices); shorter ones are decoded whole.
constexpr double STREAM_AFTER_SECONDS = 5.0;

// The clip of a game asset: decoded whole when short, streamed when long.
Result<std::shared_ptr<AudioClip>> loadAudioClipFile(const std::string& path, int sampleRate);
// A clip that streams from the file while it plays: the file is checked now (limits, a file cut
// short) and its length known, but nothing is decoded.
Result<std::shared_ptr<AudioClip>> openStreamedClip(const std::string& path, int sampleRate);
// Decodes what remains of an open file.
Result<std::shared_ptr<AudioClip>> decodeAudio(AudioFile& file, int sampleRate,
                                               const DecodeProgress& progress = {});

} // namespace platform
