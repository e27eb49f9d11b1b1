#include "engine/Random.h"

#include <gtest/gtest.h>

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
        sawLast |= v == 2;
        const float f = r.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLast);
    EXPECT_EQ(r.Range(0), 0);
    EXPECT_EQ(r.Range(-5), 0);
}

TEST(Random, FixedSequenceIsHandedOutInOrderAndClamped)
{
    engine::FixedRandom r;
    r.PushRange(2);
    r.PushRange(9);
    r.PushValue(0.0f);
    r.PushValue(1.0f);
    EXPECT_EQ(r.Range(5), 2);
    EXPECT_EQ(r.Range(5), 4);
    EXPECT_EQ(r.Range(5), 0);  // queue empty
    EXPECT_EQ(r.Value(), 0.0f);
    EXPECT_EQ(r.Value(), 1.0f);
    EXPECT_EQ(r.Value(), 0.0f);
}
