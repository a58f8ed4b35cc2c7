/*
 * Plays two small JSON controllers through an engine stepped by hand, and checks which state the
 * animator is in, which frames it shows and which events it calls. A fresh scene for each test
 * holds one object with a recorder and an animator, set to the first controller. Tests change
 * parameters, then run frames, because a change of parameter moves the state only when a frame
 * updates the animator. The recorder then tells what was shown and called, and at what engine
 * time.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/FrameSink.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr const char* CONTROLLER = R"({
  "parameters": { "isLeft": "bool", "isFail": "int", "hit": "trigger" },
  "entry": "idle",
  "states": {
    "idle":  { "frames": ["idle_0", "idle_1"], "fps": 4, "loop": true, "events": [ { "time": 0.25, "call": "Step" } ] },
    "left":  { "frames": ["left_0"], "fps": 12, "loop": true },
    "miss1": { "frames": ["miss1_0"], "fps": 2, "behaviours": ["Test_Fail_FMS"] },
    "miss2": { "frames": ["miss2_0"], "fps": 2 },
    "hit":   { "frames": ["hit_0", "hit_1"], "fps": 4, "loop": false,
               "events": [ { "time": 0.5, "call": "HitEnd" }, { "time": 0.0, "call": "HitStart" } ] }
  },
  "transitions": [
    { "from": "*", "to": "left", "when": [ { "param": "isLeft", "is": true } ] },
    { "from": "left", "to": "idle", "when": [ { "param": "isLeft", "is": false } ] },
    { "from": "*", "to": "miss1", "when": [ { "param": "isFail", "equals": 1 } ] },
    { "from": "*", "to": "miss2", "when": [ { "param": "isFail", "greater": 1 } ] },
    { "from": "miss1", "to": "idle", "exitTime": 1.0 },
    { "from": "idle", "to": "hit", "when": [ { "param": "hit", "trigger": true } ] },
    { "from": "hit", "to": "idle", "exitTime": 1.0 }
  ]
})";

// Shares isLeft with the first controller but has no isFail, no events and no transitions; the
// swap test needs these differences.
constexpr const char* OTHER = R"({
  "parameters": { "isLeft": "bool" },
  "entry": "pixelIdle",
  "states": { "pixelIdle": { "frames": ["pixel_0"], "fps": 1, "loop": true } }
})";

// Counts the operations the animation calls, and when, and the frames it shows.
struct Character : Component, FrameSink {
    std::map<std::string, std::vector<double>> calls;
    std::vector<std::string> frames;
    void awake() override {
        // The name is captured by value because the loop variable changes; it points to a string
        // literal, so it stays valid after the loop.
        for (const char* name : {"Step", "HitStart", "HitEnd"})
            offer(name, [this, name] { calls[name].push_back(engine().time().time); });
    }
    void showFrame(const std::string& picturePath) override { frames.push_back(picturePath); }
};

// Global because a factory creates the behaviour and the test holds no pointer to it; the test
// that counts entries sets it to zero first.
int g_failEntries = 0;
struct TestFailBehaviour : StateMachineBehaviour {
    // Also checks that the animator already names the new state when the behaviour is told of it.
    void onStateEnter(Animator& animator) override {
        ++g_failEntries;
        EXPECT_EQ(animator.currentState(), "miss1");
    }
};

struct AnimatorScene : ::testing::Test {
    // Declaration order matters: the references below are initialised from the engine, then from
    // the object.
    Engine engine;
    SceneObject& object = engine.createObject("player");
    Character& character = object.addComponent<Character>();
    Animator& animator = object.addComponent<Animator>();

    void SetUp() override {
        auto controller = AnimatorController::parse(CONTROLLER, "test controller");
        ASSERT_TRUE(controller.ok()) << controller.error();
        animator.setController(*controller);
    }
    // Runs 60 frames to the second, rounded to the nearest frame, so a product just under a whole
    // number loses none: 1.0 / 60 gives one frame, 1.49 gives 89.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i)
            engine.frame();
    }
};

} // namespace

TEST_F(AnimatorScene, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    animator.setTrigger("hit");
    EXPECT_EQ(animator.currentState(), "idle"); // transitions run in the animator's update
    seconds(1.0 / 60);
    EXPECT_EQ(animator.currentState(), "hit");
    // 33 frames outlast the 0.5 s clip, so the exit-time transition has led back to idle; the
    // further second shows that the trigger does not fire again.
    seconds(0.55);
    EXPECT_EQ(animator.currentState(), "idle");
    seconds(1.0);
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_EQ(character.calls["HitStart"].size(), 1u);
    ASSERT_EQ(character.calls["HitEnd"].size(), 1u);
    // HitEnd is authored half a second after HitStart, at speed 1.
    EXPECT_NEAR(character.calls["HitEnd"][0] - character.calls["HitStart"][0], 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(AnimatorScene, AResetTriggerFiresNothing) {
    // Set by hash and reset by name: both must reach the same parameter.
    animator.setTrigger(Animator::StringToHash("hit"));
    animator.resetTrigger("hit");
    seconds(0.5);
    EXPECT_EQ(animator.currentState(), "idle");
}

TEST_F(AnimatorScene, AnIntParameterSelectsTheState) {
    struct Case {
        int isFail;
        const char* state;
    };
    StateMachineBehaviour::registerType("Test_Fail_FMS",
                                        [] { return std::make_unique<TestFailBehaviour>(); });
    g_failEntries = 0;
    // The 7 shows that "greater" covers a range, not just the next value.
    for (const Case c : {Case{0, "idle"}, Case{1, "miss1"}, Case{2, "miss2"}, Case{7, "miss2"}}) {
        // Without this restart a case would begin in the state the previous one reached.
        animator.setController(animator.controller()); // back to the entry state
        animator.setInteger("isFail", c.isFail);
        EXPECT_EQ(animator.getInteger("isFail"), c.isFail);
        seconds(0.1);
        EXPECT_EQ(animator.currentState(), c.state) << "isFail " << c.isFail;
    }
    // One entry, though isFail stays 1 for six frames and the "*" transition still matches: a
    // state already playing is not entered again.
    EXPECT_EQ(g_failEntries, 1);
}

TEST_F(AnimatorScene, ExitTimeLeavesAStateWhenItsClipHasPlayed) {
    animator.setInteger("isFail", 1);
    seconds(0.1);
    // Cleared once miss1 is entered, or the "*" transition would lead straight back to it after
    // the exit to idle.
    animator.setInteger("isFail", 0);
    EXPECT_EQ(animator.currentState(), "miss1");
    seconds(0.35);
    EXPECT_EQ(animator.currentState(), "miss1"); // 0.45 s in; the clip lasts 0.5 s
    seconds(0.1);
    EXPECT_EQ(animator.currentState(), "idle");
}

TEST_F(AnimatorScene, LoopingEventsFireOncePerPassAndFramesFollowSpeed) {
    // Just short of 1.5 s, so no frame change falls on the last step.
    seconds(1.49);
    EXPECT_EQ(character.calls["Step"].size(), 3u);
    EXPECT_EQ(character.frames,
              (std::vector<std::string>{"idle_0", "idle_1", "idle_0", "idle_1", "idle_0", "idle_1"}));

    character.frames.clear();
    // At speed 2, half a second covers one second of clip time, from about 1.48 to 2.48 s: frames
    // change at 1.5, 1.75, 2.0 and 2.25, and Step comes twice more.
    animator.speed = 2;
    seconds(0.5);
    EXPECT_EQ(character.frames, (std::vector<std::string>{"idle_0", "idle_1", "idle_0", "idle_1"}));
    EXPECT_EQ(character.calls["Step"].size(), 5u);
}

TEST_F(AnimatorScene, BoolParametersMoveBetweenStatesAndPauseFreezesPlayback) {
    animator.setBool("isLeft", true);
    seconds(0.1);
    EXPECT_EQ(animator.currentState(), "left");
    EXPECT_EQ(animator.pictureForFrame(), "left_0");
    engine.time().timeScale = 0;
    // Compared exactly below, since sixty frames at time scale 0 must add nothing at all.
    const float frozenAt = animator.stateTime();
    seconds(1);
    EXPECT_EQ(animator.stateTime(), frozenAt);
    engine.time().timeScale = 1;
    animator.setBool("isLeft", false);
    seconds(0.1);
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_FALSE(animator.getBool("isLeft"));
}

TEST_F(AnimatorScene, SwappingTheControllerStartsTheNewOneFromItsEntry) {
    // Set to true first, so that reading false after the swap proves the value was not carried
    // over.
    animator.setBool("isLeft", true);
    seconds(0.1);
    auto pixel = AnimatorController::parse(OTHER, "pixel");
    ASSERT_TRUE(pixel.ok()) << pixel.error();
    animator.setController(*pixel);
    EXPECT_EQ(animator.controller(), *pixel);
    EXPECT_EQ(animator.currentState(), "pixelIdle");
    EXPECT_FALSE(animator.getBool("isLeft")); // parameters start at their defaults
    animator.setInteger("isFail", 1);         // not a parameter of this controller: ignored
    const std::size_t stepsBefore = character.calls["Step"].size();
    seconds(1);
    EXPECT_EQ(animator.currentState(), "pixelIdle");
    EXPECT_EQ(character.frames.back(), "pixel_0");
    EXPECT_EQ(character.calls["Step"].size(), stepsBefore);

    // With no controller, frames still run and the state name is empty.
    animator.setController(nullptr);
    seconds(0.1);
    EXPECT_EQ(animator.currentState(), "");
}
