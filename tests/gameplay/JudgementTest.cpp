/*
 * Tests judgementForDistance with values on and just under each limit: under 0.1 is Sick, under
 * 0.2 Good, under 0.3 Bad, and from 0.3 up Shit.
 */
#include <gtest/gtest.h>

#include "gameplay/Type_EffectText.h"

namespace {

struct Case {
    float distance;
    Type_EffectText expected;
};

// Holds no state; it only hands each Case to the test body.
class JudgementTest : public testing::TestWithParam<Case> {};

TEST_P(JudgementTest, DistanceGivesJudgement) {
    EXPECT_EQ(judgementForDistance(GetParam().distance), GetParam().expected);
}

// Each window's upper bound already belongs to the next, worse judgement.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, JudgementTest,
    testing::Values(Case{0.0f, Type_EffectText::Sick}, Case{0.0999f, Type_EffectText::Sick},
                    Case{0.1f, Type_EffectText::Good}, Case{0.1999f, Type_EffectText::Good},
                    Case{0.2f, Type_EffectText::Bad}, Case{0.2999f, Type_EffectText::Bad},
                    Case{0.3f, Type_EffectText::Shit}, Case{5.0f, Type_EffectText::Shit}));

} // namespace
