/*
 * Checks how a note's sustain, in seconds, decides an arrow's trail and box, calling the static
 * shapeFor directly so that no stage is needed.
 */
#include <gtest/gtest.h>

#include "gameplay/ArrowMove.h"

namespace {

TEST(ArrowShapeTest, SustainUpTo440MsIsATapWithTheLargeBox) {
    for (float sustain : {0.0f, 0.3f, 0.44f}) {
        const ArrowMove::Shape shape = ArrowMove::shapeFor(sustain);
        EXPECT_FALSE(shape.hasTrail) << sustain;
        EXPECT_FLOAT_EQ(shape.trailLength, 0.0f);
        EXPECT_FLOAT_EQ(shape.boxSize.x, 1.8f);
        EXPECT_FLOAT_EQ(shape.boxSize.y, 3.0f);
        EXPECT_FLOAT_EQ(shape.boxOffset.x, 0.0f);
        EXPECT_FLOAT_EQ(shape.boxOffset.y, 0.0f);
    }
}

TEST(ArrowShapeTest, OneSecondSustainSpansTheWholeTrail) {
    const ArrowMove::Shape shape = ArrowMove::shapeFor(1.0f);
    EXPECT_TRUE(shape.hasTrail);
    EXPECT_NEAR(shape.trailLength, 7.8f, 1e-5f);
    EXPECT_NEAR(shape.boxSize.x, 1.0f, 1e-5f);
    EXPECT_NEAR(shape.boxSize.y, 8.8f, 1e-5f);
    EXPECT_NEAR(shape.boxOffset.x, 0.0f, 1e-5f);
    // Centred at -3.4 with half height 4.4, the box runs from 1.0 down to -7.8, a reach below zero
    // equal to the trail length.
    EXPECT_NEAR(shape.boxOffset.y, -3.4f, 1e-5f);
    EXPECT_NEAR(shape.trailSize.x, 0.5f, 1e-5f);
    EXPECT_NEAR(shape.trailSize.y, 7.8f, 1e-5f);
}

// Together with 0.44 staying a tap above, this pins the limit as inclusive.
TEST(ArrowShapeTest, JustAboveTheTapLimitGetsATrail) {
    EXPECT_TRUE(ArrowMove::shapeFor(0.4401f).hasTrail);
}

} // namespace
