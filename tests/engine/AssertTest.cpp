/*
 * Checks that RD_ASSERT ends the process with place, message and expression when false, and
 * evaluates a true condition once.
 */
#include "engine/Assert.h"

#include <gtest/gtest.h>

TEST(Assert, ABrokenInvariantStopsTheProgramWithItsMessageAndPlace)
{
    // This style runs the death test in a freshly started copy of the program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(RD_ASSERT(1 + 1 == 3, "sums hold"), R"(AssertTest\.cpp:[0-9]+: sums hold \(1 \+ 1 == 3 is false\))");
}

TEST(Assert, AHoldingInvariantCostsNothingElse)
{
    int evaluated = 0;
    RD_ASSERT(++evaluated == 1, "evaluated once");
    EXPECT_EQ(evaluated, 1);
}
