/*
 * Feeds controller JSON to AnimatorController and checks both the parsed result and the error
 * text. One test writes a valid file to a temporary folder, loads it and reads back states, events
 * and transitions; the other passes broken documents to parse() as strings, then gives load() a
 * path that does not exist. Both calls return a result holding a controller or an error, so ok()
 * is asserted before either is read.
 */
#include "platform/animation/AnimatorController.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

using platform::AnimatorController;

TEST(AnimatorController, LoadsStatesTransitionsAndEventsFromItsFile) {
    TempFolder dir;
    const std::string path = dir.write("Animators/Count.json", R"({
      "parameters": { "go": "trigger" },
      "entry": "count",
      "states": {
        "count": { "frames": ["a", "b", "c"], "fps": 1, "pivot": [0.5, -1],
                   "events": [ { "time": 2.0, "call": "Event_1" }, { "time": 0, "call": "Event_3" } ] },
        "done": { "frames": ["d"] }
      },
      "transitions": [ { "from": "count", "to": "done", "when": [ { "param": "go", "trigger": true } ],
                         "exitTime": 0.5 } ]
    })");
    auto loaded = AnimatorController::load(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    const AnimatorController& controller = **loaded;
    ASSERT_EQ(controller.states().size(), 2u);
    // entry() is an index into states(), not a name, and so is a transition's `to` further down.
    const auto& count = controller.states()[controller.entry()];
    EXPECT_EQ(count.name, "count");
    // Three frames at 1 fps last 3 seconds.
    EXPECT_EQ(count.length(), 3.0f);
    // The file says nothing of looping, and the default is to play once.
    EXPECT_FALSE(count.loop);
    ASSERT_EQ(count.events.size(), 2u);
    EXPECT_EQ(count.events[0].call, "Event_3"); // kept in time order
    // A pivot outside 0 to 1 is kept as written.
    EXPECT_EQ(count.pivot->y, -1.0f);
    ASSERT_EQ(controller.transitions().size(), 1u);
    EXPECT_EQ(controller.transitions()[0].exitTime, 0.5f);
    EXPECT_EQ(controller.states()[controller.transitions()[0].to].name, "done");
}

TEST(AnimatorController, RejectsBrokenControllersNamingTheMember) {
    struct Case {
        const char* json;
        // A fragment the error must contain; it can stop early, as in the states.idle.fps row,
        // which leaves the rest of the wording free.
        const char* message;
    };
    // The last row is cut off in mid-document, so it has no member to name and only the source
    // name is expected.
    const Case cases[] = {
        {R"([])", "document: expected an object"},
        {R"({"entry": "idle"})", "states: missing"},
        {R"({"entry": "nope", "states": {"idle": {"frames": ["a"]}}})", "entry: no state named \"nope\""},
        {R"({"parameters": {"x": "float"}, "entry": "idle", "states": {"idle": {"frames": ["a"]}}})",
         "parameters.x: expected \"bool\", \"int\" or \"trigger\""},
        {R"({"entry": "idle", "states": {"idle": {"frames": []}}})", "states.idle.frames: expected a list"},
        {R"({"entry": "idle", "states": {"idle": {"frames": ["a"], "fps": 0}}})",
         "states.idle.fps: expected"},
        {R"({"entry": "idle", "states": {"idle": {"frames": ["a"], "events": [{"time": 1}]}}})",
         "states.idle.events[0].call: expected an operation name"},
        {R"({"entry": "idle", "states": {"idle": {"frames": ["a"]}},
             "transitions": [{"from": "*", "to": "idle", "when": [{"param": "ghost", "is": true}]}]})",
         "transitions[0].when[0].param: no parameter named \"ghost\""},
        {R"({"parameters": {"n": "int"}, "entry": "idle", "states": {"idle": {"frames": ["a"]}},
             "transitions": [{"from": "*", "to": "idle", "when": [{"param": "n", "is": true}]}]})",
         "transitions[0].when[0].is: parameter \"n\" is a int"},
        {R"({"parameters": {"n": "int"}, "entry": "idle", "states": {"idle": {"frames": ["a"]}},
             "transitions": [{"from": "*", "to": "idle", "when": [{"param": "n", "equals": 1.5}]}]})",
         "transitions[0].when[0].equals: expected an integer"},
        {R"({"entry": "idle", "states": {"idle": {"frames": ["a"]}}, "transitions": [{"from": "idle", "to": "idle"}]})",
         "transitions[0]: needs conditions or an exitTime"},
        {R"({"entry": "idle", "states": {"idle": {"frames": ["a"]}}, "transitions": [{"from": "gone", "to": "idle",
             "exitTime": 1}]})",
         "transitions[0].from: no state named \"gone\""},
        {R"({"entry": )", "source.json: "},
    };
    for (const Case& c : cases) {
        // parse() takes the text itself, and its second argument is the source name that the error
        // must start with.
        auto result = AnimatorController::parse(c.json, "source.json");
        // Stops at a document that was accepted, since error() is read next; a wrong message fails
        // its own row and the loop goes on.
        ASSERT_FALSE(result.ok()) << c.json;
        EXPECT_NE(result.error().find(c.message), std::string::npos) << result.error();
        // rfind from position 0 can match only at the very start, which makes this a starts-with
        // check.
        EXPECT_EQ(result.error().rfind("source.json: ", 0), 0u) << result.error();
    }
    auto missing = AnimatorController::load("/nonexistent/Animators/Nope.json");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("/nonexistent/Animators/Nope.json"), std::string::npos) << missing.error();
}
