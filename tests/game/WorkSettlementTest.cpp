// The settlement pays the daily wage plus the grade's share of it, adds the grade's
// performance and a first grade's raise; the simulator pays through the same call.

#include "core/WorkSettlement.h"

#include <gtest/gtest.h>

#include "StatsFixture.h"
#include "data/StatTable.h"

namespace {

using WorkSettlementTest = StatsFixture;

TEST_F(WorkSettlementTest, EachGradePaysItsShareAndPerformance)
{
    struct Case {
        int status, quality;  // the rating is their product over 100
        const char* grade;
        int bonus, performance, raise;
    } const cases[] = {
        {39, 100, "不合格", 0, 0, 0},   {40, 100, "合格", 0, 2, 10},   {61, 100, "良好", 20, 4, 20},
        {84, 100, "良好", 20, 4, 20},   {85, 100, "优秀", 50, 6, 30},  {100, 100, "卓越", 100, 8, 50},
        {50, 50, "不合格", 0, 0, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        stats().ForceSet(game::stat::MONEY, 1000);
        stats().ForceSet(game::stat::PERFORMANCE, 0);
        stats().ForceSet(game::stat::WORK_STATUS, c.status);
        stats().ForceSet(game::stat::WORK_QUALITY, c.quality);
        const game::WorkSettlement pay = game::WorkSettlement::Of(stats());
        EXPECT_EQ(pay.grade, c.grade) << c.status;
        EXPECT_EQ(pay.base, 100) << c.status;
        EXPECT_EQ(pay.bonus, c.bonus) << c.status;
        EXPECT_EQ(pay.passed(), pay.rating >= 40) << c.status;
        EXPECT_EQ(pay.Pay(stats()), c.raise) << c.status;
        EXPECT_EQ(stats().Money(), 1000 + 100 + c.bonus) << c.status;
        EXPECT_EQ(stats().Performance(), c.performance) << c.status;
        EXPECT_EQ(stats().DaySalary(), 100 + c.raise) << c.status;
    }
}

}  // namespace
