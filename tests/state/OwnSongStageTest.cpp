// The stage and opponent a song.json names for a song of the player's own:
// by song name, by stage, by character, and what an unknown name says.
#include <gtest/gtest.h>

#include "state/ObjectPooling.h"
#include "state/OwnSongStage.h"

namespace {

struct OwnSongStageTest : ::testing::Test {
    ObjectPooling pool;
    void SetUp() override {
        // The warm-up first (no row in free play), then songs 1 and 2 in the battle form on stages
        // 7 and 2; 2 sung by Vexa.
        pool.dataSong.listSong = {{"Warm-up", ID_MUSIC{22}}, {"One", ID_MUSIC{1}}, {"Two", ID_MUSIC{2}}};
        pool.dataBackground.listBg = {{ID_MUSIC{1}, {}, ID_ENEMY{2}, ID_BG{7}},
                                      {ID_MUSIC{2}, {}, ID_ENEMY{3}, ID_BG{2}}};
        pool.contentNames.songs = {{1, "one"}, {2, "two"}};
        pool.contentNames.characters = {{1, "Girl"}, {2, "Rocco"}, {3, "Vexa"}, {27, "Player"}};
    }
};

} // namespace

TEST_F(OwnSongStageTest, NamesPickTheHostAndTheOpponent) {
    struct Case {
        const char* opponent;
        const char* background;
        ID_MUSIC host;
        ID_ENEMY opponentId;
        std::size_t notices;
    };
    const Case cases[] = {
        {"", "", ID_MUSIC{1}, ID_ENEMY::None, 0},
        {"", "two", ID_MUSIC{2}, ID_ENEMY::None, 0},
        {"", "BG_2", ID_MUSIC{2}, ID_ENEMY::None, 0},
        {"Vexa", "", ID_MUSIC{1}, ID_ENEMY{3}, 0},
        {"Nobody", "the moon", ID_MUSIC{1}, ID_ENEMY::None, 2},
        // The player and the partner never sing against the player.
        {"Player", "", ID_MUSIC{1}, ID_ENEMY::None, 1},
        {"Girl", "", ID_MUSIC{1}, ID_ENEMY::None, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opponent) + " / " + c.background);
        const OwnSongStage stage = ownSongStage(pool, c.opponent, c.background);
        EXPECT_EQ(stage.host, c.host);
        EXPECT_EQ(stage.opponent, c.opponentId);
        EXPECT_EQ(stage.notices.size(), c.notices);
    }
    EXPECT_NE(ownSongStage(pool, "Nobody", "").notices.at(0).find("\"Nobody\""), std::string::npos);
}
