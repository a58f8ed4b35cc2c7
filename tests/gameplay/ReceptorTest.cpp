#include <gtest/gtest.h>

#include <string>

#include "GameplayStage.h"

namespace {

TEST(ReceptorTest, EachLeavingArrowSettlesOnlyItsOwnSide) {
    GameplayStage stage;
    auto& receptor = stage.receptor(0);
    auto& player = stage.arrow(GameplayStage::note(0, 0, true));
    auto& opponent = stage.arrow(GameplayStage::note(0, 0, false));
    receptor.SetCollision(player);
    receptor.SetCollision(opponent);
    ASSERT_EQ(receptor.listNote.size(), 1u);
    ASSERT_EQ(receptor.listNoteNotPress.size(), 1u);

    // The opponent's arrow leaving leaves the player's arrow to be hit.
    receptor.ExitCollision(opponent);
    EXPECT_EQ(receptor.listNote.size(), 1u);
    EXPECT_TRUE(receptor.listNoteNotPress.empty());
    EXPECT_EQ(stage.game().score().countMiss, 0.0f);
    EXPECT_TRUE(receptor.GetPress());

    receptor.ExitCollision(player);
    EXPECT_TRUE(receptor.listNote.empty());
    EXPECT_EQ(stage.game().score().countMiss, 1.0f);
    EXPECT_EQ(stage.bar().value(), 41.0f);
}

TEST(ReceptorTest, HitArrowScoresWhenItLeaves) {
    GameplayStage stage;
    auto& game = stage.game();
    auto& receptor = stage.receptor(1);
    auto& arrow = stage.arrow(GameplayStage::note(0, 1));
    receptor.SetCollision(arrow);
    game.PressLane(1);
    EXPECT_TRUE(arrow.isPressed);
    EXPECT_EQ(game.score().tally.sick, 1);
    // The judgement itself moves neither score nor health.
    EXPECT_EQ(game.score().m_Score, 0.0f);
    EXPECT_EQ(stage.bar().value(), 40.0f);

    receptor.ExitCollision(arrow);
    EXPECT_EQ(game.score().m_Score, 350.0f);
    EXPECT_EQ(stage.bar().value(), 39.0f);
    EXPECT_EQ(game.score().countMiss, 0.0f);
}

TEST(ReceptorTest, PressWithNothingToHitIsAMiss) {
    GameplayStage stage;
    auto& game = stage.game();
    game.score().combo = 5;
    game.PressLane(2);
    EXPECT_EQ(game.score().countMiss, 1.0f);
    EXPECT_EQ(stage.bar().value(), 41.0f);
    EXPECT_EQ(game.score().combo, 0);
}

TEST(ReceptorTest, PressesInAStreamHitTheArrowsInTheirOrder) {
    GameplayStage stage;
    auto& receptor = stage.receptor(3);
    auto& older = stage.arrow(GameplayStage::note(0, 3));
    // 70 ms from the receptor at the arrows' speed is 0.25 units: a Bad.
    auto& newer = stage.arrow(GameplayStage::note(70, 3));
    receptor.SetCollision(older);
    receptor.SetCollision(newer);
    stage.game().PressLane(3);
    EXPECT_TRUE(older.isPressed);
    EXPECT_FALSE(newer.isPressed);
    EXPECT_EQ(stage.game().score().tally.sick, 1);
    stage.game().ReleaseLane(3);
    stage.game().PressLane(3);
    EXPECT_TRUE(newer.isPressed);
    EXPECT_EQ(stage.game().score().tally.bad, 1);
    EXPECT_EQ(stage.game().score().countMiss, 0.0f);
}

TEST(ReceptorTest, PressInputIsIgnoredBeforeTheCountdownEnds) {
    GameplayStage stage;
    stage.game().progress().isStart = false;
    stage.game().PressLane(0);
    stage.game().ReleaseLane(0);
    EXPECT_EQ(stage.game().score().countMiss, 0.0f);
}

TEST(ReceptorTest, LettingGoWhileTheNextLongArrowComesInIsNoMiss) {
    GameplayStage stage;
    stage.game().notes().idArrow = 7;
    auto& receptor = stage.receptor(1);
    auto& held = stage.arrow(GameplayStage::note(0, 1, true, 1000.0f));
    receptor.SetCollision(held);
    stage.game().PressLane(1);
    auto& next = stage.arrow(GameplayStage::note(700, 1, true, 1000.0f));
    receptor.SetCollision(next);
    stage.game().ReleaseLane(1);
    receptor.ExitCollision(held);
    EXPECT_EQ(stage.game().score().countMiss, 0.0f);
    EXPECT_FALSE(next.isPressed);
}

struct ReleaseCase {
    float sustainMs;
    float expectedMisses;
};

class ReleaseTest : public testing::TestWithParam<ReleaseCase> {};

// Letting go while a long note is still crossing the receptor is a miss;
// a tap note can be let go at once.
TEST_P(ReleaseTest, EarlyReleaseMissesOnlyOnLongNotes) {
    GameplayStage stage;
    // Clear of the receptor's starting idObjOld of 0.
    stage.game().notes().idArrow = 7;
    auto& receptor = stage.receptor(0);
    auto& arrow = stage.arrow(GameplayStage::note(0, 0, true, GetParam().sustainMs));
    receptor.SetCollision(arrow);
    stage.game().PressLane(0);
    stage.game().ReleaseLane(0);
    EXPECT_EQ(stage.game().score().countMiss, GetParam().expectedMisses);
    // It was hit, so it still scores as it leaves.
    receptor.ExitCollision(arrow);
    EXPECT_EQ(stage.game().score().m_Score, 350.0f);
}

INSTANTIATE_TEST_SUITE_P(Sustains, ReleaseTest,
                         testing::Values(ReleaseCase{0.0f, 0.0f}, ReleaseCase{440.0f, 0.0f},
                                         ReleaseCase{1000.0f, 1.0f}));

struct TrailCase {
    const char* name;
    bool player;
    bool pressed;
    // Whether the trail is taken in at the receptor, or runs on past it.
    bool stopsAtReceptor;
};

class TrailTest : public testing::TestWithParam<TrailCase> {};

// A sung long note's trail (held by the player, or the opponent's) is taken
// in at the receptor as the song goes on; a missed one runs on past it.
TEST_P(TrailTest, ASungTrailStopsAtTheReceptor) {
    const TrailCase& c = GetParam();
    GameplayStage stage;
    stage.game().notes().idArrow = 7;
    stage.playSong(0.9);
    stage.frames(1);
    auto& receptor = stage.receptor(2);
    auto& arrow = stage.arrow(GameplayStage::note(1000, 2, c.player, 1500.0f));
    const float bottomAtStart = arrow.trailEndY();
    const float receptorY = receptor.object().position().y;
    while (stage.game().SongTime() < 1.0)
        stage.frames(1);
    if (c.pressed) {
        receptor.SetCollision(arrow);
        stage.game().PressLane(2);
    }
    // Half a second on, the head has gone well past the receptor.
    while (stage.game().SongTime() < 1.5)
        stage.frames(1);
    ASSERT_GT(arrow.object().position().y, receptorY + 0.5f);
    const float moved = arrow.trailEndY() - bottomAtStart;
    EXPECT_GT(moved, 0.0f) << "the trail's far end still moves with the song";
    if (c.stopsAtReceptor) {
        EXPECT_NEAR(arrow.trailTopY(), receptorY, 1e-3f);
    } else {
        EXPECT_GT(arrow.trailTopY(), receptorY + 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Trails, TrailTest,
                         testing::Values(TrailCase{"Held", true, true, true},
                                         TrailCase{"Opponent", false, false, true},
                                         TrailCase{"Missed", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
