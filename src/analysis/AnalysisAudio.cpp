#include "analysis/AnalysisAudio.h"

#include "platform/audio/AudioFile.h"
#include "platform/audio/Resampler.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

constexpr long BLOCK_FRAMES = 16384;
// The bound the game's decoder holds every sample within (NaN plays as silence).
constexpr float MAX_SAMPLE = 8.0f;

enum class Fold { FirstChannel, Mean };

float held(float sample) {
    return std::isnan(sample) ? 0.0f : std::clamp(sample, -MAX_SAMPLE, MAX_SAMPLE);
}

// `to` = `from` held within the bounds: eight at a time in unrolled, branch-free code, which the
// compiler turns into vector selects even at -O2.
void holdInto(const float* __restrict from, float* __restrict to, long count) {
    long i = 0;
    for (; i + 8 <= count; i += 8) {
#pragma GCC unroll 8
        for (int j = 0; j < 8; ++j) {
            const float s = from[i + j];
            const float low = s < -MAX_SAMPLE ? -MAX_SAMPLE : s;
            const float both = low > MAX_SAMPLE ? MAX_SAMPLE : low;
            to[i + j] = s == s ? both : 0.0f;
        }
    }
    for (; i < count; ++i)
        to[i] = held(from[i]);
}

// Where the folded samples go: straight into the clip at the file's rate, through the resampler
// otherwise. Samples not yet held within the decoder's bounds are held on the way.
class Sink {
  public:
    Sink(platform::AudioClip& clip, int fromRate, int toRate)
        : clip_(clip), resampler_(1, fromRate, toRate), direct_(fromRate == toRate) {}

    void add(const float* frames, long count, bool held) {
        if (direct_ && held) {
            clip_.samples.insert(clip_.samples.end(), frames, frames + count);
            return;
        }
        if (direct_) {
            const std::size_t at = clip_.samples.size();
            clip_.samples.resize(at + static_cast<std::size_t>(count));
            holdInto(frames, clip_.samples.data() + at, count);
            return;
        }
        if (!held) {
            scratch_.resize(static_cast<std::size_t>(count));
            holdInto(frames, scratch_.data(), count);
            frames = scratch_.data();
        }
        resampler_.process(frames, count, clip_.samples);
    }
    void finish() { resampler_.finish(clip_.samples); }

  private:
    platform::AudioClip& clip_;
    platform::Resampler resampler_;
    bool direct_;
    std::vector<float> scratch_;
};

// An Ogg Vorbis file read from the Vorbis decoder itself, which hands each channel over on its own:
// only the channels folded are touched, with no interleaved copy between. It gives the samples the
// game's decoder gives, bit for bit. False when the file is no Vorbis stream of the expected length,
// for the general reader to take.
bool decodeVorbis(const std::string& path, long frames, int channels, Fold fold, Sink& sink) {
    OggVorbis_File vorbis;
    if (ov_fopen(path.c_str(), &vorbis) != 0)
        return false;
    const vorbis_info* info = ov_info(&vorbis, -1);
    // A wider layout goes to the general reader, which mixes each speaker in where it belongs.
    if (!info || ov_streams(&vorbis) != 1 || ov_pcm_total(&vorbis, -1) != frames ||
        info->channels != channels) {
        ov_clear(&vorbis);
        return false;
    }
    const bool mean = fold == Fold::Mean && channels == 2;
    std::vector<float> one;
    long left = frames;
    int section = 0;
    while (left > 0) {
        float** pcm = nullptr;
        const long got =
            ov_read_float(&vorbis, &pcm, static_cast<int>(std::min(left, BLOCK_FRAMES)), &section);
        if (got <= 0)
            break;
        if (mean) {
            one.resize(static_cast<std::size_t>(got));
            for (long f = 0; f < got; ++f)
                one[static_cast<std::size_t>(f)] = 0.5f * (held(pcm[0][f]) + held(pcm[1][f]));
        }
        sink.add(mean ? one.data() : pcm[0], got, mean);
        left -= got;
    }
    ov_clear(&vorbis);
    return left == 0;
}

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
    const long frames = platform::Resampler::outputFrames(file.frames(), file.rate(), target);
    clip->samples.reserve(static_cast<std::size_t>(frames + BLOCK_FRAMES));
    const int channels = file.channels();
    {
        Sink sink(*clip, file.rate(), target);
        if (decodeVorbis(path, file.frames(), channels, fold, sink)) {
            sink.finish();
            clip->samples.resize(static_cast<std::size_t>(frames));
            return clip;
        }
    }
    // Not Vorbis (or a stream the Vorbis reader would not read whole): the general reader, from the top.
    clip->samples.clear();
    Sink sink(*clip, file.rate(), target);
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
        sink.add(one.data(), *got, true);
    }
    sink.finish();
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

platform::Result<std::shared_ptr<platform::AudioClip>>
AnalysisAudio::MixAtRate(const std::string& path, int sampleRate, int& mixedChannels,
                         const platform::DecodeProgress& progress) {
    auto opened = platform::AudioFile::open(path, sampleRate);
    if (!opened)
        return platform::Error{opened.error()};
    platform::AudioFile& file = **opened;
    const int channels = file.channels();
    mixedChannels = channels;
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = std::filesystem::path(file.name()).stem().string();
    clip->channels = 1;
    clip->sampleRate = sampleRate;
    // The decoder's blocks and resampler, so the pair of each block is the one it would keep.
    platform::Resampler resampler(channels, file.rate(), sampleRate);
    const long frames = resampler.outputFrames(file.frames());
    clip->samples.reserve(static_cast<std::size_t>(frames + 2 * BLOCK_FRAMES));
    std::vector<float> block(static_cast<std::size_t>(BLOCK_FRAMES) * static_cast<std::size_t>(channels));
    std::vector<float> pair;
    // Each frame folds as the onset detector folds a clip of `channels`: the sum from zero, times
    // the reciprocal.
    const float scale = 1.0f / static_cast<float>(channels);
    const auto fold = [&] {
        const std::size_t count = pair.size() / static_cast<std::size_t>(channels);
        for (std::size_t f = 0; f < count; ++f) {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c)
                sum += pair[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            clip->samples.push_back(sum * scale);
        }
        pair.clear();
    };
    const long total = file.frames();
    long read = 0;
    for (int blocks = 1;; ++blocks) {
        platform::Result<long> got = file.read(block.data(), BLOCK_FRAMES);
        if (!got)
            return platform::Error{got.error()};
        if (*got == 0)
            break;
        resampler.process(block.data(), *got, pair);
        fold();
        read += *got;
        if (progress && blocks % 4 == 0 && read < total)
            progress(read, total);
    }
    resampler.finish(pair);
    fold();
    clip->samples.resize(static_cast<std::size_t>(frames));
    if (progress)
        progress(total, total);
    return clip;
}
