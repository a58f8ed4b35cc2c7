// Peak memory of a whole song: the longest built-in song at hard, played by
// the autoplay bot headless from `--play` to its result, in a process of its
// own (peak RSS only grows, so nothing else may run before it here).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <random>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/audio/AudioFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/files/DataFolder.h"

namespace {

// The text name of the longest song in the data folder's Music folder.
std::string longestSong() {
    std::string best;
    double longest = 0.0;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::builtInDataFolder() + "/Music", ec)) {
        auto file = platform::AudioFile::open(entry.path().string(), 48000);
        if (!file)
            continue;
        const double seconds = static_cast<double>((*file)->frames()) / (*file)->rate();
        if (seconds > longest)
            longest = seconds, best = entry.path().stem().string();
    }
    return best;
}

void BM_LongestSongAtHardPeakRss(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("singoff-bench-" + std::to_string(std::random_device{}()));
    const std::string song = longestSong();
    if (song.empty())
        return state.SkipWithError("no song in the data folder");
    state.SetLabel(song);
    long frames = 0;
    for (auto _ : state) {
        CommandLine options;
        options.headless = true;
        options.dataDir = folder.string();
        options.play = song;
        options.difficulty = 3;
        options.autoplay = true;
        options.report = (folder / "report.json").string();
        auto engine = std::make_unique<platform::Engine>(platform::EngineConfig{});
        GameSession session(*engine, options);
        while (!session.finished() && engine->time().frameCount < 60 * 60 * 20)
            engine->frame();
        frames = engine->time().frameCount;
    }
    std::filesystem::remove_all(folder);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["frames"] = static_cast<double>(frames);
}
// Process CPU time: the decoders of streamed tracks run on threads of their own.
BENCHMARK(BM_LongestSongAtHardPeakRss)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
