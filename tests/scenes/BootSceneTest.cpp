// The first scene brings up the loader, the game state and the sound manager
// for the whole run and lands on Home; Home's buttons start songs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdvertManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "scenes/BootScene.h"
#include "scenes/HomeScene.h"
#include "sound/SoundManager.h"
#include "state/ObjectPooling.h"
#include "ui/GameWorld.h"
#include "ui/Loading.h"

namespace {

struct BootSceneTest : ::testing::Test {
    GameWorld world;
    platform::Engine& engine = world.engine;
    int gamePlayBuilds = 0;

    void SetUp() override {
        registerBootScene(engine);
        registerHomeScene(engine);
        engine.scenes().registerScene("GamePlay", [this](platform::Engine&) { ++gamePlayBuilds; });
        engine.scenes().loadScene(BOOT_SCENE);
        ASSERT_GT(world.runUntil([&] {
            auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
            return loader != nullptr && engine.scenes().activeSceneName() == "Home" && loader->cgThis->alpha == 0.0f;
        }),
                  0);
    }

    void click(const std::string& name) {
        auto button = engine.find(name);
        ASSERT_TRUE(button) << name;
        auto* target = button->getComponent<platform::Button>();
        ASSERT_NE(target, nullptr);
        target->press();
        target->release(true);
    }
};

TEST_F(BootSceneTest, LandsOnHomeWithTheRunLongObjectsInPlace) {
    auto* pool = ObjectPooling::THIS.get();
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(engine.isPersistent(pool->object()));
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

TEST_F(BootSceneTest, TheTutorialButtonWritesTheTutorialSelection) {
    auto* pool = ObjectPooling::THIS.get();
    pool->m_Score = 500;
    click("btn_Tutorial");

    EXPECT_EQ(pool->typeForPlaying, TypeForPlaying::Tutorial);
    EXPECT_EQ(pool->idScene, ID_Scene::Story);
    EXPECT_EQ(pool->m_Score, 0.0f);
    EXPECT_EQ(pool->typeDifficult, DIFFICULT::easy);
    EXPECT_EQ(pool->idEnemy, ID_ENEMY::GirlPixel);
    EXPECT_EQ(pool->idStory, ID_STORY::Tutorial);
    EXPECT_EQ(pool->iD_MUSIC, ID_MUSIC::Tutorial);
    EXPECT_GT(world.runUntil([&] { return gamePlayBuilds == 1; }), 0);
}

TEST_F(BootSceneTest, TheWeekButtonStartsTheStoryFromItsFirstTrack) {
    auto* pool = ObjectPooling::THIS.get();
    click("btn_Week1");

    const std::vector<ID_MUSIC> week{ID_MUSIC{1}, ID_MUSIC{2}, ID_MUSIC{3}};
    EXPECT_EQ(pool->typeForPlaying, TypeForPlaying::StoryMode);
    EXPECT_EQ(pool->idStory, ID_STORY::Week_1);
    EXPECT_EQ(pool->listMusics, week);
    EXPECT_EQ(pool->iD_MUSIC, ID_MUSIC{1});
    EXPECT_EQ(pool->idEnemy, ID_ENEMY{2});
    EXPECT_EQ(pool->idScene, ID_Scene::Story);
    EXPECT_GT(world.runUntil([&] { return gamePlayBuilds == 1; }), 0);
}

TEST_F(BootSceneTest, TheFreePlayButtonStartsTheFirstRowOfTheList) {
    auto* pool = ObjectPooling::THIS.get();
    click("btn_FreePlay");

    EXPECT_EQ(pool->typeForPlaying, TypeForPlaying::FreePlay);
    EXPECT_EQ(pool->songSelectedToPlay, 1);
    EXPECT_EQ(pool->iD_MUSIC, pool->dataSong.listSong[1].idSong);
    EXPECT_GT(world.runUntil([&] { return gamePlayBuilds == 1; }), 0);
}

} // namespace
