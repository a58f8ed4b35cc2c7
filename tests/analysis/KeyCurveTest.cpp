/*
 * Checks the key curve in three steps: which keys it accepts and in what order, how it
 * interpolates between them, and how keys with infinite tangents turn it into a staircase.
 * Expected values are worked out by hand from the cubic Hermite formula.
 */
#include "analysis/KeyCurve.h"
#include "CurveFixtures.h"
#include "analysis/ConstantKey.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(KeyCurve, KeysAreKeptInTimeOrderAndASecondKeyAtATimeIsIgnored) {
    KeyCurve curve;
    EXPECT_TRUE(curve.AddKey({.time = 2.0f, .value = 20.0f}));
    EXPECT_TRUE(curve.AddKey({.time = 0.5f, .value = 5.0f}));
    EXPECT_TRUE(curve.AddKey({.time = 1.0f, .value = 10.0f}));
    // The first key at a time wins, so the value stays 10. A NaN time is refused as well, since it
    // has no place in a sorted order.
    EXPECT_FALSE(curve.AddKey({.time = 1.0f, .value = 99.0f}));
    EXPECT_FALSE(curve.AddKey({.time = std::nanf(""), .value = 99.0f}));
    EXPECT_EQ(pointsOf(curve),
              (std::vector<std::pair<float, float>>{{0.5f, 5.0f}, {1.0f, 10.0f}, {2.0f, 20.0f}}));
    curve.Clear();
    EXPECT_EQ(curve.length(), 0);
}

TEST(KeyCurve, EvaluatesHermiteBetweenKeysAndClampsOutside) {
    // Flat tangents: smoothstep between the keys.
    const KeyCurve flat = curveOf({{1.0f, 0.0f}, {3.0f, 1.0f}});
    // At 1.5 the position between the keys is u = (1.5 - 1) / 2 = 0.25, and 3u² - 2u³ = 0.1875 -
    // 0.03125 = 0.15625.
    struct Case {
        float time;
        float expected;
    } cases[] = {{-5.0f, 0.0f}, {1.0f, 0.0f}, {1.5f, 0.15625f}, {2.0f, 0.5f}, {3.0f, 1.0f}, {9.0f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(flat.Evaluate(c.time), c.expected, 1e-6f) << "at " << c.time;

    // Tangents equal to the slope make the segment a straight line.
    KeyCurve sloped;
    sloped.AddKey({.time = 0.0f, .value = 0.0f, .outTangent = 2.0f});
    sloped.AddKey({.time = 1.0f, .value = 2.0f, .inTangent = 2.0f});
    EXPECT_NEAR(sloped.Evaluate(0.25f), 0.5f, 1e-6f);
    // A curve without keys and a NaN time both evaluate to 0 instead of passing NaN on.
    EXPECT_EQ(KeyCurve{}.Evaluate(1.0f), 0.0f);
    EXPECT_EQ(flat.Evaluate(std::nanf("")), 0.0f);
}

TEST(KeyCurve, StepKeysHoldTheLeftValueUpToTheNextKey) {
    KeyCurve steps;
    steps.AddKey(ConstantKey::NewMuteKey(0.0f));
    steps.AddKey(ConstantKey::NewPeakKey(1.0f));
    steps.AddKey(ConstantKey::NewMuteKey(2.0f));
    EXPECT_EQ(steps.Evaluate(0.999f), 0.0f);
    EXPECT_EQ(steps.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(steps.Evaluate(1.999f), 1.0f);
    EXPECT_EQ(steps.Evaluate(2.0f), 0.0f);
    const CurveKey key = ConstantKey::NewKey(3.0f, 0.7f);
    // The sign is checked separately because isinf also accepts negative infinity.
    EXPECT_TRUE(std::isinf(key.inTangent) && key.inTangent > 0 && std::isinf(key.outTangent) &&
                key.outTangent > 0);
    EXPECT_EQ(key.inWeight, 0.0f);
    EXPECT_EQ(key.outWeight, 0.0f);
}
