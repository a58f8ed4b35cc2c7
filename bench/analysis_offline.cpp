// The offline analyser's three stages on a three-minute Ogg song, split into
// decode, spectrum (the band recording) and the peak and note stages. The
// "realtime" counter is seconds of song analysed per second: the target is 500.
#include "analysis/OfflineAnalysis.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr double SONG_SECONDS = 180.0;

// Two of the game's songs joined and cut to three minutes by sox, made once.
const std::string& songFile() {
    static const std::string path = [] {
        const std::string out = (std::filesystem::temp_directory_path() / "singoff-bench-3min.ogg").string();
        const std::string music = std::string(SINGOFF_DATA_DIR) + "/Music/";
        const std::string command = "sox '" + music + "paper-planes.ogg' '" + music + "last-stand.ogg' '" +
                                    out + "' trim 0 " + std::to_string(SONG_SECONDS) + " 2>/dev/null";
        return std::system(command.c_str()) == 0 ? out : std::string();
    }();
    return path;
}

std::shared_ptr<const platform::AudioClip> decoded() {
    static const std::shared_ptr<const platform::AudioClip> clip = [] {
        auto result = platform::decodeAudioFile(songFile(), 48000);
        return result ? std::shared_ptr<const platform::AudioClip>(std::move(*result)) : nullptr;
    }();
    return clip;
}

void countSong(benchmark::State& state) {
    state.counters["realtime"] = benchmark::Counter(SONG_SECONDS * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

bool ready(benchmark::State& state) {
    platform::Log::setEnabled(false);
    if (decoded())
        return true;
    state.SkipWithError("the three-minute song could not be made with sox from the data folder");
    return false;
}

void BM_Decode(benchmark::State& state) {
    if (!ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::decodeAudioFile(songFile(), 48000));
    countSong(state);
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

void BM_Spectrum(benchmark::State& state) {
    if (!ready(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(OfflineAnalysis::RecordBands(decoded(), "bench", false));
    countSong(state);
}
BENCHMARK(BM_Spectrum)->Unit(benchmark::kMillisecond);

void BM_PeaksAndNotes(benchmark::State& state) {
    if (!ready(state))
        return;
    const auto bands = OfflineAnalysis::RecordBands(decoded(), "bench", false);
    for (auto _ : state) {
        auto copy = std::make_shared<SO_Bands>(*bands);
        benchmark::DoNotOptimize(OfflineAnalysis::Derive(copy, "bench", AnalysisSettings{}));
    }
    countSong(state);
}
BENCHMARK(BM_PeaksAndNotes)->Unit(benchmark::kMillisecond);

void BM_WholeAnalysis(benchmark::State& state) {
    if (!ready(state))
        return;
    for (auto _ : state) {
        auto clip = platform::decodeAudioFile(songFile(), 48000);
        std::shared_ptr<const platform::AudioClip> shared = std::move(*clip);
        benchmark::DoNotOptimize(
            OfflineAnalysis::Derive(OfflineAnalysis::RecordBands(shared, "bench", false), "bench", {}));
    }
    countSong(state);
}
BENCHMARK(BM_WholeAnalysis)->Unit(benchmark::kMillisecond);

} // namespace
