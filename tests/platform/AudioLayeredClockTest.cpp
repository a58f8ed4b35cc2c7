#include "platform/audio/LayeredClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

// A device that reports its position only in 512-frame steps at 48 kHz.
double coarse(double t) { return std::floor(t * 48000.0 / 512.0) * 512.0 / 48000.0; }

TEST(AudioLayeredClockTest, FollowsACoarseDeviceSmoothlyAndNeverRunsBackwards) {
    LayeredClock clock;
    double real = 0, previous = 0, worst = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // Uneven frame times, as a real loop has.
        const double dt = frame % 3 == 0 ? 1.0 / 50 : 1.0 / 70;
        real += dt;
        const double t = clock.update(coarse(real), true, dt);
        EXPECT_GE(t, previous);
        previous = t;
        if (frame > 60) worst = std::max(worst, std::abs(t - real));
    }
    // Within a device step of the true position once settled.
    EXPECT_LT(worst, 512.0 / 48000.0);
}

TEST(AudioLayeredClockTest, StandsStillWhileNotRunningAndSnapsOnASeek) {
    LayeredClock clock;
    clock.reset(1.0);
    EXPECT_DOUBLE_EQ(clock.update(1.0, false, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(clock.update(1.0, false, 0.5), 1.0);
    // A seek far backwards is followed at once, not eased.
    EXPECT_DOUBLE_EQ(clock.update(0.2, true, 1.0 / 60), 0.2);
}

} // namespace
} // namespace platform
