/*
 * Pins the easing curves down by sample values, by their ends and by their shape. The samples
 * allow for rounding, but the ends must be exactly 0 and 1, also for times outside that range.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

using platform::Ease;
using platform::evaluateEase;

TEST(TweenEase, CurvesHaveTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75, and Default must match it. InBounce mirrors
    // OutBounce: 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Default, 0.5f, 0.75f},       {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InBounce, 0.5f, 0.234375f},  {Ease::Flash, 1.0f / 7.0f, 1.0f},
        {Ease::Flash, 2.0f / 7.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(TweenEase, EveryCurveStartsAndEndsExactlyAndClampsOutsideTime) {
    for (Ease ease :
         {Ease::Linear, Ease::InBounce, Ease::OutBounce, Ease::InCirc, Ease::Flash, Ease::OutQuad}) {
        EXPECT_EQ(evaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(evaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(evaluateEase(ease, 1.5f), 1.0f);
    }
}

TEST(TweenEase, FlashFlickersBetweenStartAndEnd) {
    int crossings = 0;
    bool above = false;
    for (int i = 0; i <= 1000; ++i) {
        const float value = evaluateEase(Ease::Flash, i / 1000.0f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // Counts changes of side about 0.5, not samples, so a long stay above the middle counts
        // once. The curve starts at 0, which agrees with `above` being false at first.
        if ((value > 0.5f) != above) {
            above = !above;
            ++crossings;
        }
    }
    EXPECT_GE(crossings, 6);
}
