/*
 * Plays parsed input scripts through a bare engine, frame by frame, and checks the stamp of each
 * key event and the song time that stamp stands for. A frame moves the test's song position on and
 * samples the clock, and the bound callbacks note in heard what arrived. Entries for named keys
 * run on time since start-up, while lane entries wait until the clock follows a song.
 */
#include "app/InputScriptPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/SongClock.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "scenes/GamePlaySceneKeys.h"

namespace {

// A bare engine on the fixed clock with input and a song clock that follows a
// song position the test moves: 1/60 s per frame, or 5 % fast.
struct InputScriptPlayerTest : ::testing::Test {
    platform::Engine engine;
    // Built through engine, so engine must stay declared above it and clock.
    platform::Input& input = engine.emplaceService<platform::Input>(engine);
    platform::SongClock& clock = engine.emplaceService<platform::SongClock>();
    double position = 0.0;
    double songRate = 1.0;

    struct Heard {
        platform::Key key;
        bool down;
        double stamp;
        double songTime;
    };
    std::vector<Heard> heard;

    InputScriptPlayerTest() {
        engine.onPhase(platform::FramePhase::Input, [this] {
            // At a songRate of 1.05 the song moves 0.0175 s in a frame of 1/60 s.
            position += songRate / 60.0;
            clock.sample(engine.time().frameStamp);
        });
        for (platform::Key k :
             {GamePlaySceneKeys::laneKey(0), GamePlaySceneKeys::laneKey(3), platform::Key::Escape}) {
            input.bindKey(
                k, [this, k] { hear(k, true); }, [this, k] { hear(k, false); });
        }
    }
    void hear(platform::Key k, bool down) {
        heard.push_back({k, down, input.eventStamp(), clock.songTimeAt(input.eventStamp())});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame();
    }
};

TEST_F(InputScriptPlayerTest, KeysArriveStampedAtTheirTimeSinceStartUp) {
    auto script = InputScript::parse("25 key Escape down\n1000 key Escape up\n", "keys.txt");
    ASSERT_TRUE(script);
    InputScriptPlayer player(engine, std::move(*script));
    // One frame reaches 16.7 ms, short of 25; the second reaches 33.3 ms and delivers the event
    // with its own time, not the frame's.
    frames(1);
    EXPECT_TRUE(heard.empty());
    frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_DOUBLE_EQ(heard[0].stamp, 0.025);
    frames(60);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_DOUBLE_EQ(heard[1].stamp, 1.0);
    EXPECT_EQ(player.delivered(), 2u);
}

TEST_F(InputScriptPlayerTest, LanePressesLandOnTheSongTimeTheyNameInTheirOwnSong) {
    songRate = 1.05;
    auto script = InputScript::parse("1003.25 0 down\n1040 0 up\nsong 2\n507.5 3 down\n", "lanes.txt");
    ASSERT_TRUE(script);
    InputScriptPlayer player(engine, std::move(*script));
    frames(30); // no song yet: nothing is played
    EXPECT_TRUE(heard.empty());
    // The 30 idle frames had moved it to 0.525 s.
    position = 0.0;
    clock.follow([this] { return position; });
    // Ninety frames are 1.575 s of song, enough for both entries. The press at 507.5 ms stays back
    // because it belongs to song 2.
    frames(90);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].key, GamePlaySceneKeys::laneKey(0));
    EXPECT_NEAR(heard[0].songTime, 1.00325, 1e-9);
    EXPECT_NEAR(heard[1].songTime, 1.040, 1e-9);
    EXPECT_FALSE(heard[1].down);
    // The second song starts its own block at its own zero.
    position = 0.0;
    clock.follow([this] { return position; });
    frames(60);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].key, GamePlaySceneKeys::laneKey(3));
    EXPECT_NEAR(heard[2].songTime, 0.5075, 1e-9);
}

} // namespace
