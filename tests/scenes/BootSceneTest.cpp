// The first scene brings up the loader, the game state and the sound manager
// for the whole run and lands on Home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdvertManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "scenes/BootScene.h"
#include "scenes/HomeScene.h"
#include "sound/SoundManager.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/GameWorld.h"
#include "ui/Loading.h"

namespace {

struct BootSceneTest : ::testing::Test {
    GameWorld world;
    platform::Engine& engine = world.engine;
    int gamePlayBuilds = 0;

    // GamePlay is registered as a bare callback in place of its real builder, while Boot and Home
    // are built for real.
    void SetUp() override {
        registerBootScene(engine);
        registerHomeScene(engine);
        // Past its first run, so the home scene stays rather than starting the tutorial.
        engine.prefs().setInt(ObjectTag::FIRST_PLAY_GAME, 1);
        engine.scenes().registerScene("GamePlay", [this](platform::Engine&) { ++gamePlayBuilds; });
        engine.scenes().loadScene(BOOT_SCENE);
        // Set-up fails unless the wait ends with a result above 0. The null test on the loader
        // comes first because its slot may still be empty in the early frames, and && then keeps
        // cgThis from being read. Alpha 0 means the overlay has faded out as well.
        ASSERT_GT(world.runUntil([&] {
            auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
            return loader != nullptr && engine.scenes().activeSceneName() == "Home" &&
                   loader->cgThis->alpha == 0.0f;
        }),
                  0);
    }
};

// Home has taken over from the boot scene by now, so the pool, loader, sound and advert objects
// must be marked persistent to have a life beyond the scene that made them.
TEST_F(BootSceneTest, LandsOnHomeWithTheRunLongObjectsInPlace) {
    auto* pool = ObjectPooling::THIS.get();
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(engine.isPersistent(pool->object()));
    // The cast gives null both for an empty slot and for an object of another type, so one
    // assertion covers both before the pointer is used.
    auto* loader = dynamic_cast<Loading*>(ObjectPooling::LoadingScene.get());
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(engine.isPersistent(loader->object()));
    EXPECT_FALSE(loader->isFirstStartLoadingGame);
    auto* sound = dynamic_cast<SoundManager*>(ObjectPooling::soundManager.get());
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(engine.isPersistent(sound->object()));
    auto* adverts = dynamic_cast<AdvertManager*>(ObjectPooling::advertManager.get());
    ASSERT_NE(adverts, nullptr);
    EXPECT_TRUE(engine.isPersistent(adverts->object()));
}

} // namespace
