/*
 * Checks that a Result built from a value or an Error tells which it holds.
 */
#include "platform/core/Result.h"

#include <gtest/gtest.h>

TEST(Result, CarriesValueOrReason) {
    platform::Result<int> good = 7;
    platform::Result<int> bad = platform::Error{"file missing"};
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(*good, 7);
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "file missing");
}
