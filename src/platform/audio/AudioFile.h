#pragma once
// An audio file opened for reading in any format libsndfile knows (WAV, FLAC,
// Ogg Vorbis, Opus, MP3). Opening checks everything the game refuses to play
// (an odd rate, more than an hour, a file that ends before its header says),
// so a bad file fails here rather than mid-song. Reads deliver mono or stereo,
// as the mixer plays: a wider layout is mixed down to a pair by where its
// format puts each speaker.
#include "platform/core/Result.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioFile {
  public:
    static constexpr int MIN_RATE = 8000;
    static constexpr int MAX_RATE = 384000;
    // Longest audio at any rate, counted at the rate it will play at.
    static constexpr long MAX_SECONDS = 3600;
    // What a file is found to hold when it is none of the formats above, in the same words wherever
    // it is found.
    static constexpr std::string_view NOT_AUDIO_DATA = "not WAV, FLAC, Ogg Vorbis, Opus or MP3 data";

    // Opens `path` for playback at `outputRate` (the rate only bounds the length).
    static Result<std::unique_ptr<AudioFile>> open(const std::string& path, int outputRate);
    // The same over bytes in memory; `name` stands for the file in errors. The bytes must outlive the file.
    static Result<std::unique_ptr<AudioFile>> openMemory(std::string_view bytes, const std::string& name,
                                                         int outputRate);
    ~AudioFile();
    AudioFile(const AudioFile&) = delete;
    AudioFile& operator=(const AudioFile&) = delete;

    // The file name the errors use.
    const std::string& name() const { return name_; }
    // Channels read() delivers: 1 or 2.
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    // Frames the file holds, as checked on open.
    long frames() const { return frames_; }
    // Reads up to `count` interleaved frames into `out`; fewer only at the end. An error when the data
    // stops before frames() or cannot be decoded.
    Result<long> read(float* out, long count);
    // Moves the next read to `frame` (0..frames()).
    Status seek(long frame);

  private:
    struct Handle;
    AudioFile(std::unique_ptr<Handle> handle, std::string name);
    static Result<std::unique_ptr<AudioFile>> checked(std::unique_ptr<AudioFile> file, int outputRate);
    static Status chainedOgg(Handle& handle, const std::string& name, const std::string& path);

    std::unique_ptr<Handle> handle_;
    std::string name_;
    int channels_ = 0;
    int sourceChannels_ = 0;
    int rate_ = 0;
    long frames_ = 0;
    long position_ = 0;
};

} // namespace platform
