#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Waiter : Component {
    int step = 0;
    Sequence scaled(float seconds) {
        step = 1;
        co_await waitSeconds(seconds);
        step = 2;
    }
    Sequence real(float seconds) {
        step = 1;
        co_await waitRealSeconds(seconds);
        step = 2;
    }
    Sequence frames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await nextFrame();
            ++step;
        }
    }
    Sequence inner() {
        co_await nextFrame();
        step += 10;
    }
    Sequence outer() {
        co_await inner();
        step += 1;
    }
};

int framesUntil(Engine& engine, const Waiter& w, int step, int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
        engine.frame();
        if (w.step == step) return i;
    }
    return -1;
}

} // namespace

TEST(Sequence, RunsAtOnceUpToItsFirstWait) {
    Engine engine;
    auto& w = engine.createObject("o").addComponent<Waiter>();
    w.startSequence(w.scaled(1.0f));
    EXPECT_EQ(w.step, 1);
}

TEST(Sequence, ScaledWaitStandsStillAtTimeScaleZeroWhileRealWaitGoesOn) {
    Engine engine;
    auto& scaled = engine.createObject("a").addComponent<Waiter>();
    auto& real = engine.createObject("b").addComponent<Waiter>();
    scaled.startSequence(scaled.scaled(0.5f));
    real.startSequence(real.real(0.5f));
    engine.time().timeScale = 0;
    EXPECT_EQ(framesUntil(engine, real, 2), 30);
    EXPECT_EQ(scaled.step, 1);
    engine.time().timeScale = 1;
    EXPECT_EQ(framesUntil(engine, scaled, 2), 30);
}

TEST(Sequence, ResumesAtMostOncePerFrame) {
    Engine engine;
    auto& w = engine.createObject("o").addComponent<Waiter>();
    w.startSequence(w.frames(3));
    engine.frame();
    EXPECT_EQ(w.step, 1);
    engine.frame();
    engine.frame();
    EXPECT_EQ(w.step, 3);
}

TEST(Sequence, AwaitingAnotherSequenceRunsItInline) {
    Engine engine;
    auto& w = engine.createObject("o").addComponent<Waiter>();
    w.startSequence(w.outer());
    EXPECT_EQ(w.step, 0);
    engine.frame();
    EXPECT_EQ(w.step, 11);
}

TEST(Sequence, StopsWithItsComponentAndByHandle) {
    Engine engine;
    SceneObject& object = engine.createObject("o");
    auto& w = object.addComponent<Waiter>();
    w.startSequence(w.frames(100));
    auto& other = engine.createObject("p").addComponent<Waiter>();
    SequenceHandle handle = other.startSequence(other.frames(100));
    engine.frame();
    engine.destroy(Ref<SceneObject>(&object));
    other.stopSequence(handle);
    EXPECT_FALSE(handle);
    engine.frame();
    for (int i = 0; i < 5; ++i) engine.frame();
    EXPECT_EQ(other.step, 1);
}

TEST(Sequence, DeactivatingTheObjectStopsItsSequences) {
    Engine engine;
    SceneObject& object = engine.createObject("o");
    auto& w = object.addComponent<Waiter>();
    w.startSequence(w.frames(100));
    engine.frame();
    object.setActive(false);
    object.setActive(true);
    for (int i = 0; i < 5; ++i) engine.frame();
    EXPECT_EQ(w.step, 1);
}
