// From `singoff --play NAME` to the first frame of the song playing: boot
// scene, menu scene, chart read, asset loads, scene build, countdown and
// pre-roll, all headless on the fixed clock. The windowed one (run it under
// xvfb-run without a display) follows the wall clock as the game does and
// also tells how long the player waits before the song's scene shows, which
// is when the countdown starts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "gameplay/GameManger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/engine/FrameClock.h"

namespace {

void BM_PlayToFirstPlayingFrame(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("singoff-bench-" + std::to_string(std::random_device{}()));
    const bool windowed = state.range(0) == 1;
    long frames = 0;
    double toScene = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        CommandLine options;
        options.headless = true;
        options.dataDir = folder.string();
        options.play = "sunny-side";
        options.difficulty = 3;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        platform::EngineConfig config;
        config.headless = !windowed;
        if (windowed)
            config.clock = std::make_unique<platform::RealClock>();
        auto engine = std::make_unique<platform::Engine>(std::move(config));
        auto session = std::make_unique<GameSession>(*engine, options);
        bool sceneShown = false;
        while (!(GameManger::THIS && GameManger::THIS->state_Game == State_Game::Playing) &&
               engine->time().frameCount < 100000) {
            engine->frame();
            if (!sceneShown && GameManger::THIS) {
                sceneShown = true;
                toScene += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
            if (windowed)
                engine->pace();
        }
        frames = engine->time().frameCount;

        state.PauseTiming();
        // The session saves into the engine's store as it closes, so it goes first.
        session.reset();
        engine.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    state.counters["frames"] = static_cast<double>(frames);
    // Wall seconds to the first frame of the song's scene (mean over the runs).
    state.counters["to_song_scene_s"] = toScene / static_cast<double>(state.iterations());
}

// Process CPU time: the decoders of streamed tracks run on threads of their own.
// range(0): 0 headless, 1 windowed.
BENCHMARK(BM_PlayToFirstPlayingFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
