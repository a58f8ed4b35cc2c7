// A long note let go as the end of its trail reaches the receptor is a
// completed hold; let go well before that it is still a miss.
#include <gtest/gtest.h>

#include <string>

#include "SongInProcess.h"
#include "app/AutoPlayer.h"
#include "gameplay/ArrowMove.h"
#include "gameplay/GameManger.h"
#include "gameplay/Type_EffectText.h"
#include "platform/engine/Engine.h"

namespace {

struct HoldRun {
    bool finished = false;
    int misses = 0;
    int longNotes = 0;
    // World units per second the arrows rise.
    float speed = 0.0f;
};

// Plays tutorial normal with a perfect player who keeps each hold `margin`
// seconds past its trail's end.
HoldRun playTutorial(float margin) {
    SongInProcess song("tutorial", [](CommandLine& options) { options.autoplay = true; });
    platform::Engine& engine = song.engine;
    GameSession& session = song.session;
    EXPECT_TRUE(session.problem().empty()) << session.problem();
    const auto players = engine.findObjectsOfType<AutoPlayer>();
    EXPECT_EQ(players.size(), 1u);
    if (players.size() != 1u)
        return {};
    players.front()->holdMarginSeconds = margin;

    HoldRun run;
    for (int frame = 0; frame < 60 * 60 * 5 && !session.finished(); ++frame) {
        engine.frame();
        const auto* game = GameManger::THIS.get();
        if (game == nullptr)
            continue;
        run.misses = static_cast<int>(game->score().countMiss);
        if (run.longNotes > 0)
            continue;
        run.speed = game->travel().distanceTwoArrow / game->travel().speedMoveArrow;
        for (const Note& note : game->notes().unspawnNotes)
            if (note.mustPress && ArrowMove::shapeFor(note.sustainLength / 1000.0f).hasTrail)
                ++run.longNotes;
    }
    run.finished = session.finished();
    return run;
}

TEST(HoldReleaseTest, LettingGoWhereTheTrailEndsCompletesTheHold) {
    const HoldRun atEnd = playTutorial(0.0f);
    ASSERT_TRUE(atEnd.finished);
    ASSERT_GT(atEnd.longNotes, 0);
    EXPECT_EQ(atEnd.misses, 0);

    // Just inside the Good distance before the end still completes it.
    const HoldRun justBefore = playTutorial(-0.8f * GOOD_DISTANCE / atEnd.speed);
    ASSERT_TRUE(justBefore.finished);
    EXPECT_EQ(justBefore.misses, 0);
}

TEST(HoldReleaseTest, LettingGoWellBeforeTheTrailEndsIsAMissPerHold) {
    const HoldRun early = playTutorial(-0.25f);
    ASSERT_TRUE(early.finished);
    ASSERT_GT(early.longNotes, 0);
    EXPECT_EQ(early.misses, early.longNotes);
}

} // namespace
