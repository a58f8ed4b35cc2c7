#include "analysis/AnalysisAudio.h"

#include "platform/audio/AudioFile.h"
#include "platform/audio/Resampler.h"

#include <filesystem>
#include <vector>

namespace {

constexpr long BLOCK_FRAMES = 16384;

enum class Fold { FirstChannel, Mean };

// Reads the whole file a block at a time, folds each frame to one sample and resamples the
// result to `rate` (0 keeps the file's own rate).
platform::Result<std::shared_ptr<platform::AudioClip>> decodeOne(const std::string& path, int rate,
                                                                 Fold fold) {
    // The file is checked against the longest song at the rate it will be read at.
    auto opened = platform::AudioFile::open(path, rate > 0 ? rate : 48000);
    if (!opened)
        return platform::Error{opened.error()};
    platform::AudioFile& file = **opened;
    const int target = rate > 0 ? rate : file.rate();
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = std::filesystem::path(file.name()).stem().string();
    clip->channels = 1;
    clip->sampleRate = target;
    platform::Resampler resampler(1, file.rate(), target);
    const long frames = resampler.outputFrames(file.frames());
    clip->samples.reserve(static_cast<std::size_t>(frames + BLOCK_FRAMES));
    const int channels = file.channels();
    std::vector<float> block(static_cast<std::size_t>(BLOCK_FRAMES) * static_cast<std::size_t>(channels));
    std::vector<float> one(static_cast<std::size_t>(BLOCK_FRAMES));
    for (;;) {
        platform::Result<long> got = file.read(block.data(), BLOCK_FRAMES);
        if (!got)
            return platform::Error{got.error()};
        if (*got == 0)
            break;
        for (long f = 0; f < *got; ++f) {
            const float* frame = &block[static_cast<std::size_t>(f * channels)];
            one[static_cast<std::size_t>(f)] =
                fold == Fold::FirstChannel || channels == 1 ? frame[0] : 0.5f * (frame[0] + frame[1]);
        }
        resampler.process(one.data(), *got, clip->samples);
    }
    resampler.finish(clip->samples);
    clip->samples.resize(static_cast<std::size_t>(frames));
    return clip;
}

} // namespace

platform::Result<std::shared_ptr<platform::AudioClip>> AnalysisAudio::FirstChannel(const std::string& path,
                                                                                   int sampleRate) {
    return decodeOne(path, sampleRate, Fold::FirstChannel);
}

platform::Result<std::shared_ptr<platform::AudioClip>> AnalysisAudio::MonoMix(const std::string& path) {
    return decodeOne(path, 0, Fold::Mean);
}
