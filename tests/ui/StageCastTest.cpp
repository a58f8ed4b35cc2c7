// Who sings against the player: the loader and the song play controller read
// the same list of opponents the partner plays, so a song against one of them
// starts with the partner as opponent and nothing fetched.
#include <gtest/gtest.h>

#include "gameplay/BaseEnemy.h"
#include "state/ObjectPooling.h"
#include "ui/DialogueWorld.h"

namespace {

TEST(StageCastTest, ThePartnerPlaysTheListedOpponentsWithNothingFetched) {
    for (const int id : {0, 1, 11, 28}) {
        DialogueWorld world;
        ASSERT_TRUE(world.startTutorial(ID_ENEMY{id})) << "opponent " << id;
        EXPECT_EQ(world.game().hud().baseEnemy.get(), world.game().hud().girl.get()) << "opponent " << id;
        EXPECT_FALSE(world.pool().enemyCache) << "opponent " << id;
    }
}

} // namespace
