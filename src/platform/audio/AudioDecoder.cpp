/*
 * Turns an opened AudioFile into an AudioClip at the caller's rate, either with all its samples or
 * as a reference to a file to stream. The path and memory entry points open the file first, which
 * also rejects truncated or unplayable input, and pass its error on unchanged. Decoding then pulls
 * fixed-size blocks through one Resampler into the clip. The AudioFile is closed on return, so a
 * streamed clip keeps only the name and length.
 */
#include "platform/audio/AudioDecoder.h"

#include "platform/audio/AudioFile.h"
#include "platform/audio/Resampler.h"

#include <filesystem>
#include <vector>

namespace platform {
namespace {

constexpr long BLOCK_FRAMES = 16384;
// Blocks between progress reports: about a second and a half of audio at 44.1 kHz, some
// milliseconds of decoding, so a bar moves smoothly and the report costs nothing beside the work.
constexpr int BLOCKS_PER_REPORT = 4;

// A clip named after the file, with its channels, at the mixer's rate; no sound yet.
std::shared_ptr<AudioClip> clipOf(const AudioFile& file, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    // "Music/theme.ogg" gives "theme": folder and extension are dropped.
    clip->name = std::filesystem::path(file.name()).stem().string();
    clip->channels = file.channels();
    clip->sampleRate = sampleRate;
    return clip;
}

std::shared_ptr<AudioClip> streamedClip(const AudioFile& file, int sampleRate) {
    auto clip = clipOf(file, sampleRate);
    clip->streamFile = file.name();
    // Counted at the output rate, not the file's, because AudioClip::length() divides it by the
    // clip's sampleRate.
    clip->streamFrames = Resampler::outputFrames(file.frames(), file.rate(), sampleRate);
    return clip;
}

} // namespace

Result<std::shared_ptr<AudioClip>> decodeAudio(AudioFile& file, int sampleRate,
                                               const DecodeProgress& progress) {
    auto clip = clipOf(file, sampleRate);
    Resampler resampler(file.channels(), file.rate(), sampleRate);
    const long frames = resampler.outputFrames(file.frames());
    // One spare block of room, so output running somewhat past the expected length need not
    // reallocate a large buffer.
    clip->samples.reserve(static_cast<std::size_t>(frames + BLOCK_FRAMES) *
                          static_cast<std::size_t>(clip->channels));
    std::vector<float> block(static_cast<std::size_t>(BLOCK_FRAMES) *
                             static_cast<std::size_t>(file.channels()));
    const long total = file.frames();
    long read = 0;
    for (int blocks = 1;; ++blocks) {
        Result<long> got = file.read(block.data(), BLOCK_FRAMES);
        if (!got)
            return Error{got.error()};
        // Zero means the true end: AudioFile::read turns a short read into an error, so a damaged
        // file cannot leave the loop as a shorter clip.
        if (*got == 0)
            break;
        resampler.process(block.data(), *got, clip->samples);
        read += *got;
        // The last block is left out here, since the call after the loop reports completion
        // exactly once.
        if (progress && blocks % BLOCKS_PER_REPORT == 0 && read < total)
            progress(read, total);
    }
    resampler.finish(clip->samples);
    // Trims or pads with silence to the computed length, as AudioClip::frames() is derived from
    // the sample count.
    clip->samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(clip->channels));
    if (progress)
        progress(total, total);
    return clip;
}

Result<std::shared_ptr<AudioClip>> decodeAudioFile(const std::string& path, int sampleRate,
                                                   const DecodeProgress& progress) {
    auto file = AudioFile::open(path, sampleRate);
    if (!file)
        return Error{file.error()};
    return decodeAudio(**file, sampleRate, progress);
}

Result<std::shared_ptr<AudioClip>> openStreamedClip(const std::string& path, int sampleRate) {
    auto file = AudioFile::open(path, sampleRate);
    if (!file)
        return Error{file.error()};
    return streamedClip(**file, sampleRate);
}

Result<std::shared_ptr<AudioClip>> loadAudioClipFile(const std::string& path, int sampleRate) {
    auto file = AudioFile::open(path, sampleRate);
    if (!file)
        return Error{file.error()};
    // Compared in the file's own frames: at 44100 Hz, 220500 frames are still decoded whole and
    // 220501 stream.
    if (static_cast<double>((*file)->frames()) > STREAM_AFTER_SECONDS * (*file)->rate())
        return streamedClip(**file, sampleRate);
    return decodeAudio(**file, sampleRate);
}

Result<std::shared_ptr<AudioClip>> decodeAudioMemory(std::string_view bytes, const std::string& name,
                                                     int sampleRate) {
    auto file = AudioFile::openMemory(bytes, name, sampleRate);
    if (!file)
        return Error{file.error()};
    // Decoded whole whatever its length, as a streamed clip needs a file to read from; `bytes`
    // must stay valid only during this call.
    return decodeAudio(**file, sampleRate);
}

} // namespace platform
