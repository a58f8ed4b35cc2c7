/*
 * Runs a scene load frame by frame, first held back and then allowed, and checks what is built and
 * what survives the switch.
 */
#include "platform/scene/SceneManager.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(SceneManager, HoldsAtNinetyPercentUntilActivationIsAllowed) {
    Engine engine;
    int built = 0;
    engine.scenes().registerScene("GamePlay", [&](Engine& e) {
        ++built;
        e.createObject("stage");
    });
    Ref<SceneObject> old(&engine.createObject("menu"));
    SceneObject& keeper = engine.createObject("state");
    Ref<SceneObject> keeperChild(&engine.createObject("cache", Ref<SceneObject>(&keeper)));
    // Only the parent is marked; its child "cache" has to survive through it.
    engine.dontDestroyOnLoad(keeper);

    auto load = engine.scenes().loadSceneAsync("GamePlay");
    for (int i = 0; i < 20; ++i)
        engine.frame();
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(old);

    // Permission alone changes nothing until a frame runs. That one frame removes the old objects,
    // builds the scene and finishes the load.
    load->allowSceneActivation = true;
    engine.frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(old) << "the old scene's objects are gone";
    EXPECT_TRUE(keeperChild) << "persistent objects survive with their children";
    EXPECT_EQ(engine.scenes().activeSceneName(), "GamePlay");
}
