#include "platform/tween/TweenSystem.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A float that tweens read and write, plus the system that drives them.
struct TweenPlay : ::testing::Test {
    TweenSystem tweens;
    float value = 0.0f;

    Tween& tweenValue(float end, float duration) {
        return tweens
            .to(
                {}, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .setEase(Ease::Linear);
    }
    // One frame of each clock.
    static Time step(float game, float real, float music) {
        Time time;
        time.deltaTime = game;
        time.unscaledDeltaTime = real;
        time.musicDeltaTime = music;
        return time;
    }
    // Advances game, real and music time alike, in steps of 0.25 s.
    void play(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.25f)
            tweens.advance(step(0.25f, 0.25f, 0.25f));
    }
};

} // namespace

TEST_F(TweenPlay, EachTweenPlaysTheSecondsOfItsOwnClock) {
    float real = 0.0f;
    float music = 0.0f;
    tweenValue(1.0f, 1.0f);
    tweens
        .to(
            {}, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .setEase(Ease::Linear)
        .setUnscaled();
    tweens
        .to(
            {}, [&] { return music; }, [&](float v) { music = v; }, 1.0f, 1.0f)
        .setEase(Ease::Linear)
        .setClock(TimeClock::Music);
    // Paused: game time stands still, the music too; real time goes on.
    for (int i = 0; i < 2; ++i)
        tweens.advance(step(0.0f, 0.25f, 0.0f));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_EQ(music, 0.0f);
    // Playing while the music stalls: only the music tween waits.
    tweens.advance(step(0.25f, 0.25f, 0.0f));
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(real, 0.75f);
    EXPECT_EQ(music, 0.0f);
    tweens.advance(step(0.25f, 0.25f, 0.1f));
    EXPECT_FLOAT_EQ(music, 0.1f);
}

TEST_F(TweenPlay, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    tweenValue(10.0f, 1.0f).setDelay(0.5f);
    play(0.25f);
    value = 4.0f; // moved by someone else while the tween waits
    play(0.25f);
    EXPECT_EQ(value, 4.0f);
    play(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    play(0.5f);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenPlay, DefaultEaseIsOutQuad) {
    tweens.to(
        {}, [this] { return value; }, [this](float v) { value = v; }, 8.0f, 1.0f);
    play(0.5f);
    EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenPlay, RestartLoopsReplayFromTheStartAndCompleteOnce) {
    int completions = 0;
    Tween& tween = tweenValue(1.0f, 1.0f).setLoops(3, LoopType::Restart).onComplete([&] { ++completions; });
    TweenHandle handle(tween);
    play(1.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    play(1.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_EQ(completions, 0);
    play(0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.isActive());
    play(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenPlay, EndlessLoopsRunUntilKilledAndAKilledTweenNeverCompletes) {
    bool completed = false;
    TweenHandle handle(tweenValue(1.0f, 1.0f).setLoops(-1).onComplete([&] { completed = true; }));
    play(10.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(handle.isActive());
    handle.kill();
    play(1.0f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenPlay, OnOneValueTheLastStartedTweenWins) {
    tweenValue(-10.0f, 2.0f);
    tweenValue(10.0f, 1.0f).setDelay(0.5f);
    play(0.5f);
    EXPECT_FLOAT_EQ(value, -2.5f); // only the first has started
    play(0.5f);
    EXPECT_FLOAT_EQ(value, 3.75f); // the delayed one took over from -2.5
    play(0.5f);
    EXPECT_EQ(value, 10.0f);
}

// A pooled object keeps its tween and plays it again: from wherever the value
// stands then, to a new end, completing once per play.
TEST_F(TweenPlay, ReplayedTweenReadsItsStartAnewAndCompletesAgain) {
    int completions = 0;
    Tween& tween = tweenValue(4.0f, 1.0f).onComplete([&] { ++completions; });
    const auto kept = TweenSystem::keep(tween);
    play(1.0f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);

    value = 10.0f;
    kept->setEnd(20.0f);
    tweens.replay(*kept);
    play(0.5f);
    EXPECT_FLOAT_EQ(value, 15.0f);
    play(0.5f);
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(completions, 2);

    // Killed, then replayed: it plays again; replayed while running: it starts
    // over from where the value stands.
    kept->kill();
    value = 0.0f;
    tweens.replay(*kept);
    play(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    tweens.replay(*kept);
    play(0.5f);
    EXPECT_FLOAT_EQ(value, 15.0f);
    EXPECT_EQ(completions, 2);
    play(0.5f);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

// Replaying from a completion callback, while the system walks its lists: the
// replayed tween waits for the next frame, like a tween made there.
TEST_F(TweenPlay, ReplayFromACallbackStartsInTheNextFrame) {
    float other = 0.0f;
    Tween& second = tweens
                        .to(
                            {}, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f)
                        .setEase(Ease::Linear);
    const auto kept = TweenSystem::keep(second);
    second.kill();
    int passes = 0;
    Tween& first = tweenValue(1.0f, 0.25f);
    const auto chain = TweenSystem::keep(first);
    first.onComplete([&] {
        ++passes;
        other = 0.0f;
        tweens.replay(*kept);
        if (passes < 2)
            tweens.replay(*chain);
    });
    play(0.25f);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(other, 0.0f);
    play(0.25f);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(other, 0.0f); // started over by the second completion, not moved yet
    play(0.5f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenPlay, SequencePlaysItemsInOrderAndLoopsFromItsFirstStart) {
    std::vector<std::string> log;
    TweenSequence& sequence = tweens.sequence();
    sequence.append(tweenValue(2.0f, 1.0f))
        .appendCallback([&] { log.push_back("middle at " + std::to_string(value)); })
        .append(tweenValue(3.0f, 1.0f))
        .setLoops(2)
        .onComplete([&] { log.push_back("done"); });
    play(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    play(1.0f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    play(1.0f); // second pass begins from the first tween's start, 0
    EXPECT_FLOAT_EQ(value, 1.0f);
    play(1.5f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"middle at 2.000000", "middle at 2.000000", "done"}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST(TweenEngine, TransformHelpersReachTheirEndsAndDieWithTheirObject) {
    Engine engine;
    TweenSystem::install(engine);
    SceneObject& mover = engine.createObject("mover");
    SceneObject& doomed = engine.createObject("doomed");
    moveY(mover, 3.0f, 0.5f);
    scaleTo(mover, {2, 2, 1}, 0.5f).setEase(Ease::OutBounce);
    moveLocal(doomed, {5, 5, 0}, 1.0f).setEase(Ease::Linear);
    int completions = 0;
    TweenHandle doomedScale(scaleTo(doomed, {3, 3, 3}, 1.0f).onComplete([&] { ++completions; }));

    for (int i = 0; i < 30; ++i)
        engine.frame();
    EXPECT_EQ(mover.position().y, 3.0f);
    EXPECT_EQ(mover.localScale(), (Vec3{2, 2, 1}));
    EXPECT_NEAR(doomed.localPosition().x, 2.5f, 1e-4f);

    engine.destroy(Ref<SceneObject>(doomed));
    for (int i = 0; i < 60; ++i)
        engine.frame();
    EXPECT_FALSE(doomedScale.isActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}
