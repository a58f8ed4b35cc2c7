// What loading and playing music costs: a whole decode per format (30 s of
// stereo, encoded by libsndfile at setup), the resampler alone, and how long a
// streamed track takes from play to its first device buffer.
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/TrackStream.h"

#include "platform/AudioFixtures.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

using audio_fixtures::sineSnr;
using audio_fixtures::writeAudio;

constexpr double SECONDS = 30.0;

struct Format {
    const char* extension;
    int sndfileFormat;
    int rate;
};
const Format FORMATS[] = {{".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100},
                          {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100},
                          {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100},
                          {".opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000},
                          {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100}};

// Stereo music-like test signal: a chord with a little noise, so lossy encoders have work to do.
std::vector<float> chord(int rate, double seconds) {
    const long frames = std::lround(rate * seconds);
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    unsigned noise = 1;
    for (long f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / rate;
        double v = 0.0;
        for (double hz : {220.0, 277.2, 329.6, 1760.0})
            v += 0.15 * std::sin(2 * std::numbers::pi * hz * t);
        noise = noise * 1664525u + 1013904223u;
        const float n = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) - 0.5f;
        samples[static_cast<std::size_t>(2 * f)] = static_cast<float>(v) + 0.02f * n;
        samples[static_cast<std::size_t>(2 * f + 1)] = static_cast<float>(v) - 0.02f * n;
    }
    return samples;
}

// The test file of a format, written once per process.
const std::string& fileFor(const Format& format) {
    static std::vector<std::string> paths(std::size(FORMATS));
    std::string& path = paths[static_cast<std::size_t>(&format - FORMATS)];
    if (!path.empty())
        return path;
    path = (std::filesystem::temp_directory_path() / ("singoff-bench-chord" + std::string(format.extension)))
               .string();
    writeAudio(path, format.sndfileFormat, format.rate, 2, chord(format.rate, SECONDS));
    return path;
}

void BM_DecodeWhole(benchmark::State& state) {
    const Format& format = FORMATS[state.range(0)];
    const std::string& path = fileFor(format);
    state.SetLabel(format.extension);
    for (auto _ : state) {
        auto clip = platform::decodeAudioFile(path, 48000);
        if (!clip)
            state.SkipWithError(clip.error().c_str());
        benchmark::DoNotOptimize(clip);
    }
    // Items are seconds of music: items_per_second reads as "times faster than it plays".
    state.SetItemsProcessed(static_cast<long>(state.iterations() * SECONDS));
}
BENCHMARK(BM_DecodeWhole)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The whole of a stereo 44.1 kHz signal at 48 kHz, as a track's decode does it.
void resample44To48(const std::vector<float>& in, std::vector<float>& out) {
    platform::Resampler resampler(2, 44100, 48000);
    out.clear();
    resampler.process(in.data(), static_cast<long>(in.size() / 2), out);
    resampler.finish(out);
}

void BM_Resample44To48(benchmark::State& state) {
    const std::vector<float> in = chord(44100, SECONDS);
    std::vector<float> out;
    for (auto _ : state) {
        resample44To48(in, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<long>(state.iterations() * SECONDS));
}
BENCHMARK(BM_Resample44To48)->Unit(benchmark::kMillisecond);

// How clean a tone stays from 44.1 to 48 kHz (dB above everything else the resampler adds), per pitch:
// the counters are the quality, the time what a second of stereo costs.
void BM_ResampleToneSnr(benchmark::State& state) {
    const double hz = static_cast<double>(state.range(0));
    std::vector<float> in(44100 * 2);
    for (std::size_t f = 0; f < in.size() / 2; ++f)
        in[2 * f] = in[2 * f + 1] =
            0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * f / 44100.0));
    std::vector<float> out;
    for (auto _ : state) {
        resample44To48(in, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["snr_dB"] = sineSnr(out, 2, hz, 48000);
}
BENCHMARK(BM_ResampleToneSnr)->Arg(1000)->Arg(8000)->Arg(15000)->Arg(19000)->Unit(benchmark::kMillisecond);

// Play (or seek) to the first 512 frames ready, at the start and two thirds in.
void BM_StreamToFirstBuffer(benchmark::State& state) {
    const Format& format = FORMATS[2];
    auto clip = platform::openStreamedClip(fileFor(format), 48000);
    if (!clip)
        return state.SkipWithError(clip.error().c_str());
    const long start = state.range(0) * (*clip)->frames() / 3;
    for (auto _ : state) {
        platform::TrackStream stream(**clip, start, false);
        if (!stream.waitFor(512, 10.0))
            state.SkipWithError("the stream never filled");
    }
}
// Process CPU time: the work is the decoder thread's.
BENCHMARK(BM_StreamToFirstBuffer)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
