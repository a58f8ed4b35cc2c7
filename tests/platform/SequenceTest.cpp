/*
 * Checks how component sequences, written as coroutines, start, wait, nest and stop. A sequence
 * runs inside startSequence up to its first wait, and after that engine.frame() resumes it. Waiter
 * exposes its progress through a step counter, which the tests read between frames or count frames
 * against. SelfStopper covers a sequence that is stopped while its own code is running, with a
 * witness object showing when the coroutine's frame is destroyed.
 */
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>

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
    Sequence music(float seconds) {
        step = 1;
        co_await waitSeconds(seconds, TimeClock::Music);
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
        // The inner sequence is awaited directly, not started, so it has no handle of its own and
        // control comes back here when it ends.
        co_await inner();
        step += 1;
    }
};

// Counts how many of its instances have been destroyed, so a test sees when
// a coroutine's frame goes.
struct FrameWitness {
    // Points at a counter in the component, which outlives the coroutine's frame.
    int* destroyed;
    ~FrameWitness() { ++*destroyed; }
};

enum class StopWay { ByHandle, AllOfOwner, FromCallback, FromSequenceItStarts };

// A sequence that stops itself at a chosen step, and records whether its own
// frame was still alive right after the stop.
struct SelfStopper : Component {
    StopWay way = StopWay::ByHandle;
    bool stopInFirstRun = false;
    // Filled from what startSequence returns, so it is still empty during the first run. That is
    // why the cases stop by handle or callback only after a wait.
    SequenceHandle handle;
    int destroyed = 0;
    // Stays -1 if the line after the stop is never reached, which the test can tell from 0, a
    // frame still alive.
    int destroyedRightAfterStop = -1;
    int resumesAfterStop = 0;
    std::function<void()> onStep;

    void stopMe() {
        switch (way) {
        case StopWay::ByHandle:
        case StopWay::FromCallback:
            stopSequence(handle);
            break;
        case StopWay::AllOfOwner:
            stopAllSequences();
            break;
        case StopWay::FromSequenceItStarts:
            // The new sequence runs at once, inside this call, and stops everything its owner has,
            // including the sequence that is starting it.
            startSequence(stopper());
            break;
        }
    }
    Sequence stopper() {
        stopAllSequences();
        co_await nextFrame();
    }
    Sequence run() {
        // A local of the coroutine, so its destructor runs when the frame is destroyed, whether
        // the sequence ends or is stopped while waiting.
        FrameWitness witness{&destroyed};
        if (!stopInFirstRun)
            co_await nextFrame();
        if (way == StopWay::FromCallback) {
            onStep = [this] { stopMe(); };
            onStep();
        } else {
            stopMe();
        }
        destroyedRightAfterStop = destroyed;
        // The stopped sequence gives up control here, and its frame can go. Reaching the next line
        // would mean it was resumed after being stopped.
        co_await nextFrame();
        ++resumesAfterStop;
    }
};

// Returns how many frames it took, counting the one in which the step appeared, or -1 if the limit
// passes first. It looks only after a frame has run, so the result is at least 1.
int framesUntil(Engine& engine, const Waiter& w, int step, int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
        engine.frame();
        if (w.step == step)
            return i;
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
    // 0.5 s at 1/60 s a frame is 30 frames. The scaled wait later takes a full 30 of its own, so
    // nothing was counted while time stood still.
    EXPECT_EQ(framesUntil(engine, real, 2), 30);
    EXPECT_EQ(scaled.step, 1);
    engine.time().timeScale = 1;
    EXPECT_EQ(framesUntil(engine, scaled, 2), 30);
}

TEST(Sequence, MusicWaitCountsOnlyTheSecondsTheSongPlays) {
    Engine engine;
    int frame = 0;
    // The song stands still for its first 30 frames (a stalled device), then plays.
    engine.onPhase(FramePhase::Input,
                   [&] { engine.time().musicDeltaTime = ++frame > 30 ? 1.0f / 60 : 0.0f; });
    auto& w = engine.createObject("o").addComponent<Waiter>();
    w.startSequence(w.music(0.5f));
    // The thirty silent frames count for nothing and the 0.5 s then takes thirty more, 60 in all.
    // A wait on game time would end after 30.
    EXPECT_EQ(framesUntil(engine, w, 2), 60);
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
    // The inner sequence adds 10 and the outer adds 1 in the same frame. If returning to the outer
    // one cost a frame, this would read 10.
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
    // Stopping empties the caller's handle at once, without waiting for a frame.
    EXPECT_FALSE(handle);
    engine.frame();
    for (int i = 0; i < 5; ++i)
        engine.frame();
    // Only the second Waiter is read: the first was removed with its object, and the reference to
    // it is no longer valid.
    EXPECT_EQ(other.step, 1);
}

TEST(Sequence, DeactivatingTheObjectStopsItsSequences) {
    Engine engine;
    SceneObject& object = engine.createObject("o");
    auto& w = object.addComponent<Waiter>();
    w.startSequence(w.frames(100));
    engine.frame();
    // No frame runs between the two calls, so the stop must happen inside setActive(false).
    // Switching the object on again does not bring the sequence back, and step stays at 1.
    object.setActive(false);
    object.setActive(true);
    for (int i = 0; i < 5; ++i)
        engine.frame();
    EXPECT_EQ(w.step, 1);
}

// A sequence stopped while it runs (by itself, by what it calls, or by a
// sequence it starts) finishes its current resume on a live frame; the frame
// goes right after, and the sequence never resumes again.
TEST(Sequence, StoppedWhileRunningKeepsItsFrameUntilItSuspends) {
    struct Case {
        StopWay way;
        bool inFirstRun;
    };
    const Case cases[] = {
        {StopWay::ByHandle, false},     {StopWay::AllOfOwner, false},
        {StopWay::FromCallback, false}, {StopWay::FromSequenceItStarts, false},
        {StopWay::AllOfOwner, true},    {StopWay::FromSequenceItStarts, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "way " << static_cast<int>(c.way) << ", first run " << c.inFirstRun);
        Engine engine;
        auto& s = engine.createObject("o").addComponent<SelfStopper>();
        s.way = c.way;
        s.stopInFirstRun = c.inFirstRun;
        s.handle = s.startSequence(s.run());
        // A sequence stopped during its first run has already ended when startSequence returns, so
        // the handle it gives back is empty.
        EXPECT_EQ(static_cast<bool>(s.handle), !c.inFirstRun);
        if (!c.inFirstRun)
            engine.frame();
        // The first value was taken inside the sequence just after the stop, when its frame had to
        // be alive. The second is read after it gave up control, when the frame must be gone.
        EXPECT_EQ(s.destroyedRightAfterStop, 0);
        EXPECT_EQ(s.destroyed, 1);
        for (int i = 0; i < 3; ++i)
            engine.frame();
        EXPECT_EQ(s.resumesAfterStop, 0);
        // Still 1 after three more frames: the coroutine's frame is destroyed a single time.
        EXPECT_EQ(s.destroyed, 1);
    }
}
