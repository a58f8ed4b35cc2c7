// The offline analyser's three stages on a three-minute Ogg song, split into
// decode, spectrum (the band recording) and the peak and note stages. The
// "realtime" counter is seconds of song analysed per second: the target is 500.
// Charts from audio on the same song (decode included) must take under 0.5 s.
#include "analysis/AnalysisAudio.h"
#include "analysis/ChartMaker.h"
#include "analysis/OfflineAnalysis.h"
#include "analysis/OnsetDetector.h"
#include "analysis/SpectrumExtractor.h"
#include "analysis/TempoEstimator.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Spectrum.h"
#include "platform/core/Log.h"
#include "platform/files/DataFolder.h"

#include <benchmark/benchmark.h>
#include <kiss_fftr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double SONG_SECONDS = 180.0;

// Two of the game's songs joined and cut to three minutes by sox, made once.
const std::string& songFile() {
    static const std::string path = [] {
        const std::string out = (std::filesystem::temp_directory_path() / "singoff-bench-3min.ogg").string();
        const std::string music = platform::builtInDataFolder() + "/Music/";
        const std::string command = "sox '" + music + "paper-planes.ogg' '" + music + "last-stand.ogg' '" +
                                    out + "' trim 0 " + std::to_string(SONG_SECONDS) + " 2>/dev/null";
        return std::system(command.c_str()) == 0 ? out : std::string();
    }();
    return path;
}

constexpr int RATE = 48000;

// The song as the mixer plays it (both channels at the mixer's rate).
std::shared_ptr<const platform::AudioClip> decoded() {
    static const std::shared_ptr<const platform::AudioClip> clip = [] {
        auto result = platform::decodeAudioFile(songFile(), RATE);
        return result ? std::shared_ptr<const platform::AudioClip>(std::move(*result)) : nullptr;
    }();
    return clip;
}

// The channel the mixer's spectrum reads, as singoff-analyse decodes it.
std::shared_ptr<const platform::AudioClip> firstChannel() {
    static const std::shared_ptr<const platform::AudioClip> clip = [] {
        auto result = AnalysisAudio::FirstChannel(songFile(), RATE);
        return result ? std::shared_ptr<const platform::AudioClip>(std::move(*result)) : nullptr;
    }();
    return clip;
}

// The fastest repetition: on a machine that others share, the one least disturbed
// (run with --benchmark_repetitions=5 and read the "_min" rows).
double fastest(const std::vector<double>& times) {
    return times.empty() ? 0.0 : *std::min_element(times.begin(), times.end());
}

void countSong(benchmark::State& state) {
    state.counters["realtime"] = benchmark::Counter(SONG_SECONDS * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

bool ready(benchmark::State& state) {
    platform::Log::setEnabled(false);
    if (decoded() && firstChannel())
        return true;
    state.SkipWithError("the three-minute song could not be made with sox from the data folder");
    return false;
}

// A 2048-sample block of two tones and a little noise, as a spectrum sees it.
std::array<float, platform::Spectrum::SIZE> toneBlock() {
    std::array<float, platform::Spectrum::SIZE> block{};
    unsigned noise = 1;
    for (std::size_t n = 0; n < block.size(); ++n) {
        noise = noise * 1664525u + 1013904223u;
        block[n] = 0.5f * std::sin(0.07f * static_cast<float>(n)) +
                   0.2f * std::sin(0.9f * static_cast<float>(n)) +
                   0.05f * (static_cast<float>(noise >> 8) / 16777216.0f - 0.5f);
    }
    return block;
}

// One spectrum of a block (what every recorded frame and every live query costs), on the game's
// own transform...
void BM_SpectrumBlock(benchmark::State& state) {
    const auto block = toneBlock();
    std::array<float, platform::Spectrum::BINS> bins{};
    platform::Spectrum spectrum;
    for (auto _ : state) {
        spectrum.compute(block, bins);
        benchmark::DoNotOptimize(bins.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SpectrumBlock)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

// ...and the same through kissfft, which it replaced there, for comparison.
void BM_SpectrumBlockKissFft(benchmark::State& state) {
    const auto block = toneBlock();
    std::vector<float> window(block.size()), input(block.size());
    for (std::size_t n = 0; n < window.size(); ++n) {
        const double x =
            2.0 * std::numbers::pi * static_cast<double>(n) / static_cast<double>(window.size() - 1);
        window[n] = static_cast<float>(0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) -
                                       0.01168 * std::cos(3 * x));
    }
    kiss_fftr_cfg fft = kiss_fftr_alloc(static_cast<int>(block.size()), 0, nullptr, nullptr);
    std::vector<kiss_fft_cpx> spectrum(block.size() / 2 + 1);
    std::array<float, platform::Spectrum::BINS> bins{};
    for (auto _ : state) {
        for (std::size_t n = 0; n < block.size(); ++n)
            input[n] = block[n] * window[n];
        kiss_fftr(fft, input.data(), spectrum.data());
        for (std::size_t k = 0; k < bins.size(); ++k)
            bins[k] = std::sqrt(spectrum[k].r * spectrum[k].r + spectrum[k].i * spectrum[k].i);
        benchmark::DoNotOptimize(bins.data());
        benchmark::ClobberMemory();
    }
    kiss_fftr_free(fft);
}
BENCHMARK(BM_SpectrumBlockKissFft)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

// Decoding for playback: both channels, resampled to the mixer's rate.
void BM_Decode(benchmark::State& state) {
    if (!ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::decodeAudioFile(songFile(), RATE));
    countSong(state);
}
BENCHMARK(BM_Decode)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// Decoding for the offline analyser: the first channel alone, resampled to the mixer's rate.
void BM_DecodeFirstChannel(benchmark::State& state) {
    if (!ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalysisAudio::FirstChannel(songFile(), RATE));
    countSong(state);
}
BENCHMARK(BM_DecodeFirstChannel)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// Decoding for charts: the channels' mean at the file's own rate, no resampling.
void BM_DecodeMonoMix(benchmark::State& state) {
    if (!ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalysisAudio::MonoMix(songFile()));
    countSong(state);
}
BENCHMARK(BM_DecodeMonoMix)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

void BM_Spectrum(benchmark::State& state) {
    if (!ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(OfflineAnalysis::RecordBands(firstChannel(), "bench", false));
    countSong(state);
}
BENCHMARK(BM_Spectrum)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

void BM_PeaksAndNotes(benchmark::State& state) {
    if (!ready(state))
        return;
    const auto bands = OfflineAnalysis::RecordBands(firstChannel(), "bench", false);
    for (auto _ : state) {
        auto copy = std::make_shared<SO_Bands>(*bands);
        benchmark::DoNotOptimize(OfflineAnalysis::Derive(copy, "bench", AnalysisSettings{}));
    }
    countSong(state);
}
BENCHMARK(BM_PeaksAndNotes)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

void BM_WholeAnalysis(benchmark::State& state) {
    if (!ready(state))
        return;
    for (auto _ : state) {
        auto clip = AnalysisAudio::FirstChannel(songFile(), RATE);
        std::shared_ptr<const platform::AudioClip> shared = std::move(*clip);
        benchmark::DoNotOptimize(
            OfflineAnalysis::Derive(OfflineAnalysis::RecordBands(shared, "bench", false), "bench", {}));
    }
    countSong(state);
}
BENCHMARK(BM_WholeAnalysis)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// The onset detector on the same song, decoded beforehand: on the clip the game
// plays (stereo at the mixer's rate) and on the mono mix at the file's rate.
void BM_Onsets(benchmark::State& state) {
    if (!ready(state))
        return;
    static const auto mono = AnalysisAudio::MonoMix(songFile());
    const platform::AudioClip& clip = state.range(0) != 0 ? **mono : *decoded();
    for (auto _ : state)
        benchmark::DoNotOptimize(OnsetDetector::Detect(clip));
    countSong(state);
}
BENCHMARK(BM_Onsets)
    ->ArgName("monoMix")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", fastest)
    ->Unit(benchmark::kMillisecond);

// The tempo and beat grid from the detector's onset curve (made beforehand; its self-similarity is
// worked out afresh each time, as for any curve).
void BM_Tempo(benchmark::State& state) {
    if (!ready(state))
        return;
    const OnsetSettings settings;
    const std::vector<float> flux = OnsetDetector::Flux(*decoded(), settings);
    for (auto _ : state)
        benchmark::DoNotOptimize(TempoEstimator::Estimate(flux, settings.framesPerSecond));
    countSong(state);
}
BENCHMARK(BM_Tempo)->ComputeStatistics("min", fastest)->Unit(benchmark::kMillisecond);

// Charts from audio: decode (as the game plays it, or the mono mix alone),
// onsets and their curve, tempo, and the three difficulties (the target is
// under 0.5 s).
void BM_ChartsFromAudio(benchmark::State& state) {
    if (!ready(state))
        return;
    for (auto _ : state) {
        auto clip = state.range(0) != 0 ? AnalysisAudio::MonoMix(songFile())
                                        : platform::decodeAudioFile(songFile(), RATE);
        const OnsetSettings settings;
        const OnsetAnalysis analysis = OnsetDetector::Analyse(**clip, settings);
        Tempo tempo = TempoEstimator::Estimate(analysis.flux, settings.framesPerSecond);
        TempoEstimator::AlignToOnsets(tempo, analysis.onsets);
        for (int difficulty = 1; difficulty <= 3; ++difficulty)
            benchmark::DoNotOptimize(
                ChartMaker::Make(analysis.onsets, tempo, (*clip)->length(), difficulty, "bench"));
    }
    countSong(state);
}
BENCHMARK(BM_ChartsFromAudio)
    ->ArgName("monoMix")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", fastest)
    ->Unit(benchmark::kMillisecond);

// The live recorder's share of one game frame, late in the song (the curves
// hold two and a half minutes of keys): one spectrum query, the band sums and
// the keys added. The target is well under a millisecond.
void BM_RecorderFrame(benchmark::State& state) {
    if (!ready(state))
        return;
    platform::AudioMixer mixer(platform::AudioBackend::Null);
    const int voice = mixer.createVoice();
    mixer.playVoice(voice, decoded(), 150.0, false, 1.0f);
    SpectrumExtractor extractor;
    extractor.Init(
        [&](std::span<float, SpectrumExtractor::NUM_SAMPLES> out) { mixer.voiceSpectrum(voice, out); });
    const auto recorded = OfflineAnalysis::RecordBands(decoded(), "bench", false);
    SO_Bands bands;
    bands.Init("bench", static_cast<float>(SONG_SECONDS), SpectrumExtractor::NUM_BANDS, false);
    std::array<float, 12> values{};
    for (int k = 0; k < recorded->bands[0].length() * 5 / 6; ++k) {
        for (std::size_t b = 0; b < values.size(); ++b)
            values[b] = recorded->bands[b][k].value;
        bands.Add(recorded->bands[0][k].time, values);
    }
    float time = bands.bands[0].keys().back().time;
    for (auto _ : state) {
        time += OfflineAnalysis::FRAME_SECONDS;
        bands.Add(time, extractor.SampleCurrentBands());
    }
}
BENCHMARK(BM_RecorderFrame)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

// The live recorder's share of a frame on the densest song (final-boss, the
// most onsets a second), streamed from its file as the game plays it, late in
// the song: the mixer's frame is not counted, only the spectrum query, the band
// sums and the keys added.
void BM_RecorderFrameDensestSong(benchmark::State& state) {
    platform::Log::setEnabled(false);
    const std::string file = platform::builtInDataFolder() + "/Music/final-boss.ogg";
    auto clip = platform::loadAudioClipFile(file, RATE);
    if (!clip) {
        state.SkipWithError(("the densest song is missing: " + clip.error()).c_str());
        return;
    }
    platform::AudioMixer mixer(platform::AudioBackend::Null);
    const int voice = mixer.createVoice();
    constexpr double START = 60.0;
    mixer.playVoice(voice, *clip, START, false, 1.0f);
    SpectrumExtractor extractor;
    extractor.Init(
        [&](std::span<float, SpectrumExtractor::NUM_SAMPLES> out) { mixer.voiceSpectrum(voice, out); });
    SO_Bands bands;
    bands.Init("bench", (*clip)->length(), SpectrumExtractor::NUM_BANDS, false);
    // A minute of keys already in the curves, as at this point of a recording.
    std::array<float, SpectrumExtractor::NUM_BANDS> values{};
    float time = 0.0f;
    for (; time < START; time += OfflineAnalysis::FRAME_SECONDS)
        bands.Add(time, values);
    for (auto _ : state) {
        state.PauseTiming();
        mixer.beginFrame(OfflineAnalysis::FRAME_SECONDS);
        if (!mixer.voicePlaying(voice))
            mixer.playVoice(voice, *clip, START, false, 1.0f);
        time += OfflineAnalysis::FRAME_SECONDS;
        state.ResumeTiming();
        bands.Add(time, extractor.SampleCurrentBands());
    }
}
BENCHMARK(BM_RecorderFrameDensestSong)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

// A full save at the end of a three-minute recording: the smoothing pass (on
// or off) and the copy into the curves the later stages read. The recorder
// pays it once; later frames only log, since nothing was added.
void BM_RecorderSaveAfterTheEnd(benchmark::State& state) {
    if (!ready(state))
        return;
    const auto recorded = OfflineAnalysis::RecordBands(decoded(), "bench", false);
    recorded->smooth = state.range(0) != 0;
    recorded->initSpeed = -0.05f;
    for (auto _ : state)
        recorded->Save();
}
BENCHMARK(BM_RecorderSaveAfterTheEnd)
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", fastest)
    ->Unit(benchmark::kMicrosecond);

} // namespace
