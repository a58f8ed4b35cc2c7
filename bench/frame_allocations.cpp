// Heap allocations of a steady gameplay frame: the autoplay bot playing the
// densest built-in hard chart, headless and in a window (run under xvfb-run
// without a display). Every operator new of the process is counted, and those
// of the main thread apart: the main thread's are the ones that can hitch a
// frame (a worker decoding pictures ahead allocates on its own time). A frame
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
#include <thread>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "gameplay/GameManger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"

namespace {
std::atomic<long> allocations{0};
std::atomic<long> mainThreadAllocations{0};
const std::thread::id mainThread = std::this_thread::get_id();
// True while a measured frame runs: a debugger can stop on allocations made
// only then (`break countedAllocation if measuring`) to see their call sites.
std::atomic<bool> measuring{false};

void* countedAllocation(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (std::this_thread::get_id() == mainThread)
        mainThreadAllocations.fetch_add(1, std::memory_order_relaxed);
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
    long steadyAllAllocations = 0, worstAll = 0, framesWithoutAnyAllocation = 0;
    const auto spawned = [] { return GameManger::THIS ? GameManger::THIS->notes().lastId : 0; };
    for (auto _ : state) {
        const std::int32_t before = spawned();
        const long start = mainThreadAllocations.load(), startAll = allocations.load();
        measuring = true;
        engine->frame();
        measuring = false;
        const long made = mainThreadAllocations.load() - start, madeAll = allocations.load() - startAll;
        if (made == 0)
            ++framesWithoutAllocation;
        if (madeAll == 0)
            ++framesWithoutAnyAllocation;
        if (spawned() != before)
            continue;
        ++steadyFrames;
        steadyAllocations += made;
        worst = std::max(worst, made);
        steadyAllAllocations += madeAll;
        worstAll = std::max(worstAll, madeAll);
    }
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0;
    state.counters["worst_steady_frame"] = static_cast<double>(worst);
    // Of every frame measured, spawning and judging ones included.
    state.counters["frames_without_allocation"] = static_cast<double>(framesWithoutAllocation);
    // The same, every thread of the process counted (the audio's and picture decoders' too).
    state.counters["all_threads_allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllAllocations) / steadyFrames : 0.0;
    state.counters["all_threads_worst_steady_frame"] = static_cast<double>(worstAll);
    state.counters["all_threads_frames_without_allocation"] = static_cast<double>(framesWithoutAnyAllocation);
    session.reset();
    engine.reset();
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_SteadyGameplayFrameAllocations)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
