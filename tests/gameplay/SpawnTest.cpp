#include <gtest/gtest.h>

#include "GameplayStage.h"
#include "scenes/GamePlaySceneLayout.h"

namespace {

std::size_t arrowCount(platform::Engine& engine) {
    return engine.findObjectsOfType<ArrowMove>().size();
}

TEST(SpawnTest, OneNotePerCallSoAChordTakesConsecutiveFrames) {
    GameplayStage stage;
    auto& game = stage.game();
    // A chord, a note of a lane that does not exist, and a later note.
    game.notes().unspawnNotes = {GameplayStage::note(1000, 0), GameplayStage::note(1000, 1),
                                 GameplayStage::note(1000, 5), GameplayStage::note(2000, 2)};
    game.notes().countNote = 4;

    EXPECT_FALSE(game.GetArrowByTime(0.999f));
    EXPECT_TRUE(game.GetArrowByTime(5.0f));
    EXPECT_EQ(arrowCount(stage.engine()), 1u);
    EXPECT_TRUE(game.GetArrowByTime(5.0f));
    EXPECT_EQ(arrowCount(stage.engine()), 2u);
    // The lane-5 note spends a call and an arrow id but shows nothing.
    EXPECT_TRUE(game.GetArrowByTime(5.0f));
    EXPECT_EQ(arrowCount(stage.engine()), 2u);
    EXPECT_EQ(game.notes().idArrow, 3);
    EXPECT_TRUE(game.GetArrowByTime(5.0f));
    EXPECT_EQ(arrowCount(stage.engine()), 3u);
    EXPECT_FALSE(game.GetArrowByTime(100.0f));
    EXPECT_EQ(game.notes().lastId, 4);
}

TEST(SpawnTest, ValueBeatScalesNoteTimes) {
    GameplayStage stage;
    auto& game = stage.game();
    game.notes().valueBeat = 500.0f;
    game.notes().unspawnNotes = {GameplayStage::note(1000, 0)};
    game.notes().countNote = 1;
    EXPECT_FALSE(game.GetArrowByTime(1.9f));
    EXPECT_TRUE(game.GetArrowByTime(2.0f));
}

// The backlog of a chord or a long frame drains one note per frame; each late
// arrow starts further along so that it still meets the receptor on its time.
TEST(SpawnTest, ALateArrowStartsWhereItsNoteTimePutsItAndArrivesOnTime) {
    GameplayStage stage;
    auto& game = stage.game();
    game.travel().TimeBornArrow = game.travel().speedMoveArrow;
    game.notes().unspawnNotes = {GameplayStage::note(3000, 0)};
    game.notes().countNote = 1;
    const float lateness = 0.25f;
    // Due at 3 s − lead time; spawned a quarter of a second after that.
    stage.playSong(3.0 - game.travel().TimeBornArrow + lateness);
    stage.frames(1);
    ASSERT_TRUE(game.GetArrowByTime(static_cast<float>(game.SongTime()) + game.travel().TimeBornArrow));
    const auto arrows = stage.engine().findObjectsOfType<ArrowMove>();
    ASSERT_EQ(arrows.size(), 1u);
    const ArrowMove& arrow = *arrows.front();
    const float speed = game.travel().distanceTwoArrow / game.travel().speedMoveArrow;
    EXPECT_NEAR(arrow.object().position().y, gameplay_layout::SPAWN_Y + speed * lateness, 1e-4f);

    // It reaches the receptor at its note's time: 2.15 s of song later, 129 frames.
    stage.frames(129);
    EXPECT_NEAR(game.SongTime(), 3.0, 1e-6);
    EXPECT_NEAR(arrow.object().position().y, gameplay_layout::RECEPTOR_Y, 1e-4f);
}

TEST(SpawnTest, LanesAreMeasuredFromTheLayout) {
    GameplayStage stage;
    EXPECT_NEAR(stage.game().travel().distanceTwoArrow,
                gameplay_layout::RECEPTOR_Y - gameplay_layout::SPAWN_Y, 1e-4f);
}

} // namespace
