/*
 * Checks the fortune table and the draw made from it. One test reads the table's totals and its
 * one entry without a buff; the other feeds chosen random values to Roll and compares the titles
 * it returns.
 */
#include "buff/FortunePool.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "support/FixedRandom.h"

using game::FortunePool;

namespace {

TEST(FortunePool, TableWeightsAndBuffs)
{
    const auto& results = FortunePool::Results();
    ASSERT_EQ(results.size(), 7u);
    float total = 0.0f;
    int withBuff = 0;
    for (const auto& r : results) {
        total += r.probability;
        withBuff += r.HasBuff() ? 1 : 0;
    }
    EXPECT_EQ(total, 100.0f);
    EXPECT_EQ(withBuff, 6);
    EXPECT_EQ(results[4].title, "普普通通");
    EXPECT_FALSE(results[4].HasBuff());
}

TEST(FortunePool, RollWalksTheCumulativeBoundsInclusively)
{
    // r is a fraction of the total weight of 100, so 0.05 becomes threshold 5. A threshold equal
    // to a cumulative bound still belongs to the entry ending there.
    struct Case {
        float r;
        const char* title;
    } const cases[] = {
        {0.0f, "鸿运当头"},
        {0.05f, "鸿运当头"},                         // threshold 5, the first bound
        {0.5f, "小辟邪"},                            // threshold 50, the bound of the fourth
        {std::nextafter(0.5f, 1.0f), "普普通通"},    // just past it
        {0.8f, "普普通通"},                          // threshold 80
        {0.95f, "小倒霉"},
        {1.0f, "倒霉到家"},
    };
    test::FixedRandom random;
    for (const Case& c : cases) {
        random.PushValue(c.r);
        EXPECT_EQ(FortunePool::Roll(&random).title, c.title) << c.r;
    }
}

}  // namespace
