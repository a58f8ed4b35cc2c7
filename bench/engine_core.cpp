// The engine's own cost per frame: updating components, running tweens and
// stepping trigger boxes, without any game on top.
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A component with next to no work of its own, so the frame time is mostly the engine's cost of
// reaching it.
struct Spinner : platform::Component {
    float angle = 0;
    void update() override { angle += engine().time().deltaTime; }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < state.range(0); ++i)
        engine.createObject("o").addComponent<Spinner>();
    // One frame runs untimed, so that work done only on the first frame stays out of the figure.
    engine.frame();
    for (auto _ : state)
        engine.frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000);

void BM_FrameWithRunningTweens(benchmark::State& state) {
    platform::Engine engine;
    platform::TweenSystem::install(engine);
    for (int i = 0; i < state.range(0); ++i) {
        auto& object = engine.createObject("o");
        // Long enough never to finish while measured.
        platform::moveY(object, 1000.0f, 1.0e6f);
    }
    engine.frame();
    for (auto _ : state)
        engine.frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000);

// Eight fixed boxes stand in lanes 2 units apart, and the moving boxes are shared out among them
// by index. At 1.8 wide, a fixed box leaves a gap of 0.2 before the next lane's.
void BM_TriggerStep(benchmark::State& state) {
    platform::Engine engine;
    auto& physics = platform::Physics2D::install(engine);
    std::vector<platform::Ref<platform::SceneObject>> moving;
    for (int lane = 0; lane < 8; ++lane) {
        auto& fixed = engine.createObject("receptor");
        fixed.setPosition({static_cast<float>(lane) * 2.0f, 0.0f, 0.0f});
        fixed.addComponent<platform::BoxCollider2D>().size = {1.8f, 3.0f};
    }
    for (int i = 0; i < state.range(0); ++i) {
        auto& arrow = engine.createObject("arrow");
        arrow.addComponent<platform::BoxCollider2D>().size = {1.0f, 1.0f};
        moving.emplace_back(arrow);
    }
    engine.frame();
    float t = 0;
    for (auto _ : state) {
        // Time advances by a fixed 0.02 per pass, not by the wall clock, so pass number n always
        // sees the same positions.
        t += 0.02f;
        for (std::size_t i = 0; i < moving.size(); ++i) {
            // Each box climbs 0.1 per pass from -10 to just under 10, then wraps, a cycle of 200
            // passes. On the first pass box 25 gets 0.1 + 25 = 25.1, which wraps to 5.1 and gives
            // y = -4.9 in lane 1.
            const float y = std::fmod(t * 5.0f + static_cast<float>(i), 20.0f) - 10.0f;
            moving[i]->setPosition({static_cast<float>(i % 8) * 2.0f, y, 0.0f});
        }
        // Stepping physics directly leaves the rest of the frame out, though moving the boxes
        // above is still timed.
        physics.step();
    }
    benchmark::DoNotOptimize(physics.contactCount());
}
BENCHMARK(BM_TriggerStep)->Arg(64);

} // namespace
