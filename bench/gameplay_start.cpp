// From `singoff --play NAME` to the first frame of the song playing: boot
// scene, menu scene, chart read, asset loads, scene build, countdown and
// pre-roll, all headless on the fixed clock.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "gameplay/GameManger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"

namespace {

void BM_PlayToFirstPlayingFrame(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("singoff-bench-" + std::to_string(std::random_device{}()));
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        CommandLine options;
        options.headless = true;
        options.dataDir = folder.string();
        options.play = "sunny-side";
        options.difficulty = 3;
        state.ResumeTiming();

        auto engine = std::make_unique<platform::Engine>(platform::EngineConfig{});
        auto session = std::make_unique<GameSession>(*engine, options);
        while (!(GameManger::THIS && GameManger::THIS->state_Game == State_Game::Playing) &&
               engine->time().frameCount < 100000)
            engine->frame();
        frames = engine->time().frameCount;

        state.PauseTiming();
        // The session saves into the engine's store as it closes, so it goes first.
        session.reset();
        engine.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    state.counters["frames"] = static_cast<double>(frames);
}

// Process CPU time: the decoders of streamed tracks run on threads of their own.
BENCHMARK(BM_PlayToFirstPlayingFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
