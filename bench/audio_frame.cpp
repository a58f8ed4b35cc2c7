// The audio service's share of a steady frame: two streamed tracks (music and
// voices) playing while the game reads their clocks, on each back-end without
// a device, with every heap allocation of the frame's thread counted (the
// decoder workers allocate on their own threads and are not part of a frame).
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioMixer.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <numbers>
#include <string>
#include <vector>

namespace {

thread_local bool counting = false;
thread_local long allocations = 0;

} // namespace

// The replaced operator new is malloc underneath, so its delete is free; gcc sees the pair inlined
// in this file and takes them for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// A minute of stereo at 44.1 kHz (so the stream resamples, as the game's songs do), written once.
std::string trackFile(const char* name, double hz) {
    const auto path =
        std::filesystem::temp_directory_path() / (std::string("singoff-bench-") + name + ".ogg");
    if (std::filesystem::exists(path))
        return path.string();
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<float> samples(44100 * 60 * 2);
    for (std::size_t f = 0; f < samples.size() / 2; ++f)
        samples[2 * f] = samples[2 * f + 1] =
            0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(f) / 44100.0));
    if (!file)
        return path.string();
    // In pieces: libvorbis's encoder crashes on a minute handed over at once.
    for (std::size_t at = 0; at < samples.size(); at += 2 * 4096)
        sf_writef_float(file, samples.data() + at,
                        static_cast<sf_count_t>(std::min<std::size_t>(samples.size() - at, 2 * 4096) / 2));
    sf_close(file);
    return path.string();
}

void BM_AudioFrameAllocations(benchmark::State& state) {
    const auto backend = static_cast<platform::AudioBackend>(state.range(0));
    const std::string recording = (std::filesystem::temp_directory_path() / "singoff-bench-mix.wav").string();
    platform::AudioMixer mixer(backend, recording);
    state.SetLabel(backend == platform::AudioBackend::Record ? "record" : "null");
    auto music = platform::loadAudioClipFile(trackFile("music", 440.0), mixer.sampleRate());
    auto voices = platform::loadAudioClipFile(trackFile("voices", 660.0), mixer.sampleRate());
    if (!music || !voices || !(*music)->streamed())
        return state.SkipWithError("the test tracks do not stream");
    const int musicVoice = mixer.createVoice();
    const int voicesVoice = mixer.createVoice();
    mixer.playVoice(musicVoice, *music, 0.0, false, 1.0f);
    mixer.playVoice(voicesVoice, *voices, 0.0, false, 1.0f);
    // Past the start, where the first frame settles the new streams.
    for (int i = 0; i < 10; ++i)
        mixer.beginFrame(1.0 / 60.0);
    long frames = 0;
    allocations = 0;
    for (auto _ : state) {
        counting = true;
        mixer.beginFrame(1.0 / 60.0);
        benchmark::DoNotOptimize(mixer.voiceTime(musicVoice) + mixer.voiceTime(voicesVoice));
        benchmark::DoNotOptimize(mixer.voicePlaying(musicVoice));
        counting = false;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    mixer.destroyVoice(musicVoice);
    mixer.destroyVoice(voicesVoice);
}
BENCHMARK(BM_AudioFrameAllocations)
    ->Arg(static_cast<int>(platform::AudioBackend::Null))
    ->Arg(static_cast<int>(platform::AudioBackend::Record))
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

} // namespace
