#include "platform/audio/LayeredClock.h"

#include "platform/FakeDeviceClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace platform {
namespace {

// A device that reports its position only in 512-frame steps at 48 kHz.
double coarse(double t) {
    return std::floor(t * 48000.0 / 512.0) * 512.0 / 48000.0;
}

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
        if (frame > 60)
            worst = std::max(worst, std::abs(t - real));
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

struct DeviceCase {
    const char* name;
    double rate;
    // Real time of a 250 ms stall, or negative for none.
    double stallAt;
};

// At a stall the device has reported a buffer it has not played; the clock,
// which never steps back, is on the music again once the music has caught up
// with it.
constexpr double SETTLE = FakeDeviceClock::BUFFER_SECONDS + LayeredClock::MAX_LEAD_SECONDS + 1.0 / 60;
class LayeredClockOnADevice : public ::testing::TestWithParam<DeviceCase> {};

// Follows the device at 60 frames a second for 12 s of real time.
TEST_P(LayeredClockOnADevice, StaysOnTheMusicNeverStepsBackAndHoldsThroughAStall) {
    const DeviceCase& c = GetParam();
    FakeDeviceClock device(c.rate);
    if (c.stallAt >= 0)
        device.stall(c.stallAt, 0.25);
    LayeredClock clock;
    double previous = 0, worst = 0, lead = 0;
    for (int frame = 0; frame < 720; ++frame) {
        const double dt = 1.0 / 60;
        device.advance(dt);
        const double t = clock.update(device.reported(), true, dt);
        ASSERT_GE(t, previous) << "frame " << frame;
        previous = t;
        lead = std::max(lead, t - device.music());
        const bool settling =
            device.real() < 3.0 ||
            (c.stallAt >= 0 && device.real() < c.stallAt + 0.25 + SETTLE && device.real() >= c.stallAt);
        if (!settling)
            worst = std::max(worst, std::abs(t - device.music()));
    }
    EXPECT_LT(worst, 0.0005);
    // Through a stall the clock waits for the music rather than running on.
    EXPECT_LT(lead, LayeredClock::MAX_LEAD_SECONDS + FakeDeviceClock::BUFFER_SECONDS);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, LayeredClockOnADevice,
    ::testing::Values(DeviceCase{"OnTime", 1.0, -1}, DeviceCase{"FivePercentFast", 1.05, -1},
                      DeviceCase{"FivePercentSlow", 0.95, -1}, DeviceCase{"StallOnTime", 1.0, 5.0},
                      DeviceCase{"StallWhileFast", 1.05, 5.0}, DeviceCase{"StallWhileSlow", 0.95, 5.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioLayeredClockTest, ALoopRestartingIsFollowedAtOnce) {
    LayeredClock clock;
    clock.reset(9.99);
    EXPECT_DOUBLE_EQ(clock.update(0.01, true, 1.0 / 60), 0.01);
}

} // namespace
} // namespace platform
