/*
 * Tests the demo player from its smallest part upwards: first the cursor that decides when a note
 * is reported, then a small scene in which the manager follows the music and takes markers from a
 * pool. The scene tests advance the engine frame by frame and read the state of manager, pool and
 * markers in between. The music is a silent clip, because only its playing time matters.
 */
#include "BurstClip.h"
#include "LogLines.h"
#include "analysis/GamePlayManager.h"
#include "analysis/NoteCursor.h"
#include "analysis/PoolObject.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Presentation.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

// The first and the last note are passed without a report: at 1.5 the cursor still returns false,
// and at 4.5 it moves to index 3 but returns false again. Four notes therefore give two reports.
TEST(NoteCursor, ReportsOnceForEachNewNoteInterval) {
    const std::vector<float> notes{1.0f, 2.0f, 3.0f, 4.0f};
    NoteCursor cursor;
    cursor.Reset(4);
    std::vector<std::pair<bool, int>> seen;
    for (float t : {0.5f, 1.5f, 2.5f, 3.5f, 4.5f}) {
        const bool reported = cursor.ExistsNote(notes, t);
        seen.emplace_back(reported, cursor.lastId);
    }
    EXPECT_EQ(seen,
              (std::vector<std::pair<bool, int>>{{false, 0}, {false, 0}, {true, 1}, {true, 2}, {false, 3}}));
    EXPECT_EQ(cursor.countShowNotes, 2);

    // A jump from 0.5 to 3.5 passes two notes at once. The cursor lands on index 2 with a single
    // report, so index 1 is not made up for, and one log line is written.
    NoteCursor jump;
    jump.Reset(4);
    LogLines log;
    EXPECT_FALSE(jump.ExistsNote(notes, 0.5f));
    EXPECT_TRUE(jump.ExistsNote(notes, 3.5f));
    EXPECT_EQ(jump.lastId, 2);
    EXPECT_EQ(jump.countShowNotes, 1);
    EXPECT_EQ(LogLines::lines().size(), 1u);

    // With two notes there is only a first and a last, so nothing is left to report.
    NoteCursor few;
    few.Reset(2);
    for (float t : {0.5f, 1.5f, 2.5f})
        EXPECT_FALSE(few.ExistsNote({1.0f, 2.0f}, t));
}

namespace {
// The engine is declared before the physics because members are initialised in that order and the
// physics is installed into it. The two pointers refer to components of objects created in the
// engine and are set anew for each test.
struct DemoStage : ::testing::Test {
    platform::Engine engine;
    platform::Physics2D& physics = platform::Physics2D::install(engine);
    GamePlayManager* manager = nullptr;
    PoolObject* pool = nullptr;

    void SetUp() override {
        platform::installPresentation(engine);
        auto& song = engine.createObject("Song");
        auto& music = song.addComponent<platform::AudioSource>();
        music.clip = burstClip(6.0f, {});
        auto notes = std::make_shared<SO_Notes>();
        notes->notes = {1.0f, 2.0f, 3.0f, 4.0f};
        auto& demo = engine.createObject("GamePlayManager");
        manager = &demo.addComponent<GamePlayManager>();
        manager->audioSource = platform::Ref<platform::AudioSource>(&music);
        manager->inputFile = notes;
        manager->highByTime = 4.0f;
        manager->speed = 0.1f;
        pool = &engine.createObject("PoolObject").addComponent<PoolObject>();
        pool->nodeToPool = {"Marker", [](platform::Engine&, platform::SceneObject& root) {
                                root.addComponent<Node>();
                                root.addComponent<platform::BoxCollider2D>().size = {0.5f, 0.5f};
                            }};
    }
};
} // namespace

TEST_F(DemoStage, MarkersDropOneSecondAheadOfTheNotesIntoThreeColumns) {
    std::vector<float> spawnTimes;
    std::size_t active = 0;
    // 360 frames are six seconds at 60 frames a second. A spawn is recognised by a rise in the
    // number of active markers, and the music's time is noted in that same frame, hence the
    // tolerance of one frame below.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        engine.frame();
        std::size_t now = 0;
        for (const auto& node : pool->pool)
            now += node && node->object().activeSelf() ? 1 : 0;
        if (now > active)
            spawnTimes.push_back(manager->audioSource->time());
        active = now;
    }
    // The song starts a second in; notes 2.0 and 3.0 are announced at 1.0 and 2.0 of song time.
    ASSERT_EQ(spawnTimes.size(), 2u);
    EXPECT_NEAR(spawnTimes[0], 1.0f, 1.0f / 60);
    EXPECT_NEAR(spawnTimes[1], 2.0f, 1.0f / 60);
    // The column is drawn at random, so the test compares the position with the one belonging to
    // the drawn index instead of a fixed number.
    EXPECT_EQ(manager->x, GamePlayManager::ColumnOf(manager->rd));
    // Nothing in this scene catches the markers, so the first is still active when the second is
    // needed and the pool has to grow to two.
    EXPECT_EQ(pool->pool.size(), 2u);
}

TEST_F(DemoStage, ASecondDemoPlayerRemovesItself) {
    auto& second = engine.createObject("SecondManager");
    second.addComponent<GamePlayManager>();
    // The plain reference must not be used once the object is gone, while the Ref can still be
    // asked and turns false.
    const platform::Ref<platform::SceneObject> secondObject(&second);
    engine.frame();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(GamePlayManager::instance.get(), manager);
}

TEST(GamePlayManager, RandomIndexPicksTheColumn) {
    const std::pair<int, float> columns[] = {{0, -1.5f}, {1, 1.5f}, {2, 0.0f}};
    for (auto [index, x] : columns)
        EXPECT_EQ(GamePlayManager::ColumnOf(index), x) << index;
}

// From 4.0 the marker falls 0.1 a frame and would reach the player's centre at 3.0 on its tenth
// step, so one frame and up to twelve more are enough. All this ends well before the song starts
// at one second, so the manager adds no marker of its own and the pool still holds one.
TEST_F(DemoStage, AMarkerFallsAFixedStepPerFrameAndReturnsToThePoolOnThePlayer) {
    auto& player = engine.createObject("Catcher");
    player.tag = "player";
    player.setPosition({0.0f, 3.0f, 0.0f});
    player.addComponent<platform::BoxCollider2D>().size = {5.0f, 0.2f};
    engine.frame();
    Node* node = pool->InsNode();
    ASSERT_NE(node, nullptr);
    node->Init({0.0f, 4.0f, 0.0f});
    engine.frame();
    EXPECT_NEAR(node->object().position().y, 3.9f, 1e-5f);
    for (int frame = 0; frame < 12 && node->object().activeSelf(); ++frame)
        engine.frame();
    EXPECT_FALSE(node->object().activeSelf());
    EXPECT_EQ(pool->InsNode(), node) << "a returned marker is reused";
    EXPECT_EQ(pool->pool.size(), 1u);
}
