// Heap allocations of a steady gameplay frame: the autoplay bot playing the
// densest built-in hard chart, headless and in a window (run under xvfb-run
// without a display). Every operator new of the process is counted. A frame
// in which the song spawns a note is left out, as spawning makes an arrow;
// every other frame counts, presses, judgements, combo counters, arrows
// leaving and score labels changing included.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "gameplay/GameManger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"

namespace {
std::atomic<long> allocations{0};
// True while a measured frame runs: a debugger can stop on allocations made
// only then (`break countedAllocation if measuring`) to see their call sites.
std::atomic<bool> measuring{false};

void* countedAllocation(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return countedAllocation(size);
}
void* operator new[](std::size_t size) {
    return countedAllocation(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// range(0): 0 headless, 1 windowed.
void BM_SteadyGameplayFrameAllocations(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    const auto folder =
        std::filesystem::temp_directory_path() / ("singoff-bench-" + std::to_string(std::random_device{}()));
    CommandLine options;
    options.headless = !windowed;
    options.dataDir = folder.string();
    options.play = "swamp-stomp";
    options.difficulty = 3;
    options.autoplay = true;
    options.report = (folder / "report.json").string();
    platform::EngineConfig config;
    config.headless = !windowed;
    auto engine = std::make_unique<platform::Engine>(std::move(config));
    auto session = std::make_unique<GameSession>(*engine, options);
    // Into the song, past the first arrows' pools and caches.
    while (engine->time().frameCount < 100000 &&
           !(GameManger::THIS && GameManger::THIS->state_Game == State_Game::Playing))
        engine->frame();
    for (int i = 0; i < 600; ++i)
        engine->frame();
    long steadyFrames = 0, steadyAllocations = 0, worst = 0, framesWithoutAllocation = 0;
    const auto spawned = [] { return GameManger::THIS ? GameManger::THIS->notes().lastId : 0; };
    for (auto _ : state) {
        const std::int32_t before = spawned();
        const long start = allocations.load();
        measuring = true;
        engine->frame();
        measuring = false;
        const long made = allocations.load() - start;
        if (made == 0)
            ++framesWithoutAllocation;
        if (spawned() != before)
            continue;
        ++steadyFrames;
        steadyAllocations += made;
        worst = std::max(worst, made);
    }
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0;
    state.counters["worst_steady_frame"] = static_cast<double>(worst);
    // Of every frame measured, spawning and judging ones included.
    state.counters["frames_without_allocation"] = static_cast<double>(framesWithoutAllocation);
    session.reset();
    engine.reset();
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_SteadyGameplayFrameAllocations)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
