/*
 * Checks the seeded random generator and the scripted one that other tests can use for chosen
 * draws. The seeded tests compare two generators draw by draw and probe the bounds. The scripted
 * tests push draws first, take them out in order, and check that an unsuitable draw is reported as
 * a test failure.
 */
#include "engine/Random.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FixedRandom.h"

TEST(Random, SeedRepeatsTheSequence)
{
    engine::SeededRandom a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Range(7), b.Range(7));
        EXPECT_EQ(a.Value(), b.Value());
    }
}

TEST(Random, RangesStayInBounds)
{
    engine::SeededRandom r(7);
    bool sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        // The bound is exclusive, so 2 is the largest index for Range(3). Without this flag a
        // generator that only gave 0 and 1 would pass.
        sawLast |= v == 2;
        const float f = r.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLast);
    // With a count of zero or less there is no valid index, yet the result is 0, so callers must
    // check for an empty list themselves.
    EXPECT_EQ(r.Range(0), 0);
    EXPECT_EQ(r.Range(-5), 0);
}

TEST(Random, FixedSequenceIsHandedOutInOrder)
{
    test::FixedRandom r;
    r.PushRange(2);
    r.PushRange(4);
    r.PushValue(0.0f);
    r.PushValue(1.0f);
    EXPECT_EQ(r.Range(5), 2);
    EXPECT_EQ(r.Range(5), 4);
    EXPECT_EQ(r.Range(5), 0);  // queue empty
    EXPECT_EQ(r.Value(), 0.0f);
    EXPECT_EQ(r.Value(), 1.0f);
    EXPECT_EQ(r.Value(), 0.0f);
}

// A queued draw the pick cannot take is a mistake in the test, not a draw to bend into range.
TEST(Random, FixedDrawOutOfRangeFailsTheTest)
{
    testing::TestPartResultArray failures;
    std::vector<float> draws;
    {
        // While this object lives, failures go into the array instead of failing this test. The
        // inner scope ends the interception before the real checks below.
        const testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        test::FixedRandom r;
        r.PushRange(5);
        r.PushRange(-1);
        r.PushValue(1.5f);
        // A braced list is evaluated left to right, so failures 0, 1 and 2 belong to 5, -1 and
        // 1.5. Range(5) takes 0 to 4, which puts 5 just past the end.
        draws = {static_cast<float>(r.Range(5)), static_cast<float>(r.Range(5)), r.Value()};
    }
    EXPECT_EQ(draws, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    // Must hold before entries 0 and 2 are read.
    ASSERT_EQ(failures.size(), 3);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("queued index 5 is outside [0, 5)"),
              std::string::npos);
    EXPECT_NE(std::string(failures.GetTestPartResult(2).message()).find("queued value 1.5 is outside [0, 1]"),
              std::string::npos);
}
