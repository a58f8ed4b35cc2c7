#include "platform/audio/SongClock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A song whose position the test sets, sampled at 60 frames a second.
struct SongClockTest : ::testing::Test {
    SongClock clock;
    double position = 0.0;
    double stamp = 100.0;

    void frame(double songAdvance) {
        position += songAdvance;
        stamp += 1.0 / 60;
        clock.sample(stamp);
    }
};

TEST_F(SongClockTest, MapsSteadyStampsToSongTimeAndBackOnTheLineThroughTheLastTwoFrames) {
    clock.follow([this] { return position; });
    position = 2.0;
    frame(0.0);
    frame(1.0 / 60);
    // An event halfway through the last frame happened halfway between its song times.
    const double halfway = stamp - 0.5 / 60;
    EXPECT_NEAR(clock.songTimeAt(halfway), 2.0 + 0.5 / 60, 1e-9);
    ASSERT_TRUE(clock.stampAt(2.0 + 0.25 / 60).has_value());
    EXPECT_NEAR(*clock.stampAt(2.0 + 0.25 / 60), stamp - 0.75 / 60, 1e-9);
    // Read after the sample, an event is carried on at the song's rate.
    EXPECT_NEAR(clock.songTimeAt(stamp + 0.004), clock.songTime() + 0.004, 1e-9);
    // Never before the previous frame's time, however old the stamp.
    EXPECT_DOUBLE_EQ(clock.songTimeAt(stamp - 10.0), 2.0);
}

TEST_F(SongClockTest, NeverStepsBackAndStandsStillWithTheMusic) {
    clock.follow([this] { return position; });
    frame(1.0);
    frame(0.5);
    frame(-0.2); // a position that reads earlier than last frame's
    EXPECT_DOUBLE_EQ(clock.songTime(), 1.5);
    EXPECT_DOUBLE_EQ(clock.delta(), 0.0);
    // A song standing still has no instant for a later song time.
    EXPECT_FALSE(clock.stampAt(2.0).has_value());
    EXPECT_DOUBLE_EQ(clock.songTimeAt(stamp + 1.0), 1.5);
}

TEST_F(SongClockTest, EachSongStartsItsOwnTimeLineAndIsCounted) {
    EXPECT_EQ(clock.songNumber(), 0);
    clock.follow([this] { return position; });
    frame(30.0);
    frame(1.0 / 60);
    position = 0.0;
    clock.follow([this] { return position; });
    frame(0.0);
    EXPECT_EQ(clock.songNumber(), 2);
    EXPECT_DOUBLE_EQ(clock.songTime(), 0.0);
    EXPECT_DOUBLE_EQ(clock.delta(), 0.0);
    clock.release();
    frame(1.0);
    EXPECT_FALSE(clock.following());
    EXPECT_DOUBLE_EQ(clock.songTime(), 0.0);
}

} // namespace
} // namespace platform
