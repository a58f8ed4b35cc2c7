// Peak memory of a whole song: the longest built-in song at hard, played by
// the autoplay bot from `--play` to its result, headless and in a window (run
// under xvfb-run without a display). Each run plays in a child process of its
// own, as peak RSS only grows; the child starts as a copy of this small
// process, whose few MiB are in its figure too.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Plays the song to its result; the exit status is 0 when it got there.
int playSong(const std::string& song, bool windowed, const std::filesystem::path& folder) {
    CommandLine options;
    options.headless = !windowed;
    options.dataDir = folder.string();
    options.play = song;
    options.difficulty = 3;
    options.autoplay = true;
    options.report = (folder / "report.json").string();
    platform::EngineConfig config;
    config.headless = !windowed;
    auto engine = std::make_unique<platform::Engine>(std::move(config));
    GameSession session(*engine, options);
    while (!session.finished() && !std::filesystem::exists(folder / "report.json") &&
           engine->time().frameCount < 60 * 60 * 20)
        engine->frame();
    return std::filesystem::exists(folder / "report.json") ? 0 : 1;
}

// range(0): 0 headless, 1 windowed.
void BM_LongestSongAtHardPeakRss(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    const auto folder =
        std::filesystem::temp_directory_path() / ("singoff-bench-" + std::to_string(std::random_device{}()));
    const std::string song = longestSong();
    if (song.empty())
        return state.SkipWithError("no song in the data folder");
    state.SetLabel(song);
    rusage usage{};
    int status = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0)
            _exit(playSong(song, windowed, folder));
        if (child < 0 || wait4(child, &status, 0, &usage) != child)
            return state.SkipWithError("cannot run the song in a child process");
    }
    std::filesystem::remove_all(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return state.SkipWithError("the song did not reach its result");
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    // The child's CPU time: the decoders of streamed tracks run on threads of their own.
    state.counters["child_cpu_s"] = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
BENCHMARK(BM_LongestSongAtHardPeakRss)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
