#include "app/RunReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// A score far outside any real run (a damaged save) must still read as a
// number of its own sign, never wrap to the other end of the range.
TEST(RunReport, PointsConvertWithoutOverflow) {
    constexpr long long most = std::numeric_limits<long long>::max();
    constexpr long long least = std::numeric_limits<long long>::min();
    const struct {
        float points;
        long long expected;
    } cases[] = {
        {12345.75f, 12345}, {-3.5f, -3}, {1e30f, most}, {-1e30f, least}, {INFINITY, most}, {NAN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportPoints(c.points), c.expected) << c.points;
}
