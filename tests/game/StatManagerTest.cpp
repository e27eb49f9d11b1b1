/*
 * Pins down how the stat manager reads, changes, clamps and restores stats. Modify scales work
 * deltas by an ability, clamps the result, announces the change and then looks for critical stats
 * at zero, whereas ForceSet, RestoreSaved and ApplyTimeDecay change values without either
 * notification. The fixture gathers those notifications in changed and critical, which the tests
 * compare in order. Where a table row depends on default values or empty lists, Fresh() comes
 * first.
 */
#include "core/StatManager.h"

#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SavedStats.h"
#include "StatsFixture.h"

using game::StatManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

using StatManagerTest = StatsFixture;

TEST_F(StatManagerTest, InitialValuesByKey)
{
    // Mood reads the same stat as Spirit, and Hunger the same as Power. Keys are case-sensitive,
    // and an unknown key, a display name or an empty string reads as 0 instead of failing.
    struct Case {
        const char* key;
        int value;
    } const cases[] = {
        {"Health", 80},      {"Spirit", 80},        {"Mood", 80},       {"Power", 50},     {"Hunger", 50},
        {"Money", 100},      {"DaySalary", 100},    {"Salary", 8000},   {"Sleep", 80},     {"WorkStatus", 0},
        {"WorkProgress", 0}, {"WorkDaySummary", 0}, {"Performance", 0}, {"Execution", 0},  {"Weight", 0},
        {"Hygiene", 0},      {"SpecialState", 0},   {"health", 0},      {"健康", 0},       {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(stats().GetStatValue(c.key), c.value) << c.key;
    EXPECT_EQ(stats().YesCount() + stats().NoCount() + stats().OutstandingCount(), 0);
}

TEST_F(StatManagerTest, ModifyByKeyClampsAndNotifiesTheDeltaAsPassed)
{
    // The notification carries the caller's key and delta, not what was applied: Health goes from
    // 80 to 100 on a delta of 30 and still reports 30. Ignored keys are announced too. The INT_MAX
    // row starts at 100 money, so a plain int addition would overflow before the clamp could act.
    struct Case {
        const char* key;
        int delta;
        const char* readKey;  // where the change lands
        int expected;
    } const cases[] = {
        {"Mood", 5, "Spirit", 85},
        {"Hunger", -10, "Power", 40},
        {"WorkProgress", 7, "WorkStatus", 7},
        {"Health", 30, "Health", 100},            // the clamp absorbs part of it
        {"Health", -500, "Health", 0},
        {"Performance", 600, "Performance", 500},
        {"Performance", -150, "Performance", -100},
        {"Money", INT_MAX, "Money", StatManager::MAX_MONEY},
        {"Money", INT_MIN, "Money", 0},
        {"Salary", 99999999, "Salary", StatManager::MAX_SALARY},
        {"DaySalary", 20000, "DaySalary", StatManager::MAX_DAY_SALARY},
        {"Luck", 101, "Luck", 100},
        {"WorkDaySummary", 50, "WorkDaySummary", 0},  // derived: Modify ignores it
        {"Hygiene", 3, "Hygiene", 0},
        {"健康", 5, "Health", 80},                    // a display name is no key
        {"health", 5, "Health", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.delta));
        // Each row assumes the default values and expects exactly one entry in changed, so nothing
        // may carry over from the row before.
        Fresh();
        stats().Modify(c.key, c.delta);
        EXPECT_EQ(stats().GetStatValue(c.readKey), c.expected);
        EXPECT_THAT(changed, ElementsAre(Pair(c.key, c.delta)));
    }
}

TEST_F(StatManagerTest, SubscriberSeesTheChangedValueAndMayModifyAgain)
{
    std::vector<int> seen;
    // The handler runs again inside its own call: the Health change triggers a Spirit change,
    // whose notification comes back here. The key check ends that recursion, because a Spirit
    // notification modifies nothing further. Health is already 75 on both calls, which shows that
    // the value is stored before subscribers are told.
    connections += stats().OnStatChanged.Connect([&](const std::string& key, int) {
        seen.push_back(stats().Health());
        if (key == "Health") stats().Modify("Spirit", -1);
    });
    stats().Modify("Health", -5);
    EXPECT_THAT(seen, ElementsAre(75, 75));
    EXPECT_EQ(stats().Spirit(), 79);
    EXPECT_THAT(changed, ElementsAre(Pair("Health", -5), Pair("Spirit", -1)));
}

TEST_F(StatManagerTest, CriticalCheckRunsAfterEveryModifyInFixedOrder)
{
    // Takes the starting 100 money to exactly 0, the level at which a stat counts as critical.
    stats().Modify("Money", -100);
    EXPECT_EQ(stats().Money(), 0);
    EXPECT_THAT(critical, ElementsAre("Money"));

    stats().Modify("Art", 1);  // any key repeats it while the stat stays at 0
    EXPECT_THAT(critical, ElementsAre("Money", "Money"));

    // Money stays at 0 from the steps above, so it appears in the final list with the three stats
    // set here. It reached zero first but is reported last: the order is fixed, not the order in
    // which stats ran out.
    critical.clear();
    changed.clear();
    stats().ForceSet(game::stat::POWER, 0);
    stats().ForceSet(game::stat::HEALTH, 0);
    stats().ForceSet(game::stat::SPIRIT, 0);
    EXPECT_THAT(critical, IsEmpty());  // setters do not check
    stats().Modify("Health", 0);       // no notification, but the check runs
    EXPECT_THAT(changed, IsEmpty());
    EXPECT_THAT(critical, ElementsAre("Power", "Health", "Spirit", "Money"));
}

TEST_F(StatManagerTest, PowerAndMoneyAtZeroBothReported)
{
    stats().ForceSet(game::stat::POWER, 0);
    stats().ForceSet(game::stat::MONEY, 0);
    // Even a key that matches no stat runs the critical check.
    stats().Modify("Unknown", 2);
    EXPECT_THAT(critical, ElementsAre("Power", "Money"));
}

TEST_F(StatManagerTest, AbilityScalingFloorsInSinglePrecision)
{
    // The rows fit a factor of 1 + ability / 50, with the product rounded down. Ability 10 gives
    // 1.2, so -3 becomes -3.6 and then -4, while 3 becomes 3.6 and then 3. Ability 2 gives 1.04:
    // 225 should make 234, but the float product falls just short and floors to 233. Switching to
    // double could change that row.
    struct Case {
        const char* name;
        int ability;
        int raw;
        int scaled;
    } const cases[] = {
        {"no ability", 0, 7, 7},
        {"full ability triples", 100, 7, 21},
        {"half ability doubles", 50, 10, 20},
        {"a loss grows toward minus infinity", 10, -3, -4},
        {"a gain is floored", 10, 3, 3},
        {"zero stays zero", 100, 0, 0},
        {"single precision product 233.99998", 2, 225, 233},
        {"huge delta saturates", 100, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // Both abilities get the same value, so one table serves the progress modifier and the
        // quality modifier.
        stats().ForceSet(game::stat::EXECUTION, c.ability);
        stats().ForceSet(game::stat::LEVEL_DESIGN, c.ability);
        EXPECT_EQ(stats().ApplyWorkProgressModifier(c.raw), c.scaled);
        EXPECT_EQ(stats().ApplyWorkQualityModifier(c.raw), c.scaled);
    }
}

TEST_F(StatManagerTest, WorkKeysApplyTheirAbilityThenRate)
{
    stats().ForceSet(game::stat::EXECUTION, 50);
    stats().Modify("WorkStatus", 10);
    EXPECT_EQ(stats().WorkStatus(), 20);
    // The factor is now 1.2, so -3 turns into -4 and the status drops from 20 to 16.
    stats().ForceSet(game::stat::EXECUTION, 10);
    stats().Modify("WorkProgress", -3);
    EXPECT_EQ(stats().WorkProgress(), 16);

    stats().ForceSet(game::stat::LEVEL_DESIGN, 50);
    stats().Modify("WorkQuality", 25);  // quality is scaled by level design, not execution
    EXPECT_EQ(stats().WorkQuality(), 50);
    EXPECT_EQ(stats().WorkDaySummary(), 8);  // 0.5 * 0.16 * 100
    // Subscribers get the unscaled deltas: 10 is reported although 20 was added.
    EXPECT_THAT(changed, ElementsAre(Pair("WorkStatus", 10), Pair("WorkProgress", -3), Pair("WorkQuality", 25)));
}

TEST_F(StatManagerTest, WorkDaySummaryRoundsHalvesToEvenInSinglePrecision)
{
    // The summary is quality times status over 100. An exact 2.5 goes to 2 and an exact 1.5 also
    // to 2, as halves go to the even neighbour. The last two rows are halves on paper, 29.5 and
    // 40.5, but float error moves them off the tie, giving 29 and 41 where exact arithmetic would
    // give 30 and 40.
    struct Case {
        int quality, status, summary;
    } const cases[] = {
        {50, 50, 25}, {100, 100, 100}, {0, 100, 0}, {100, 0, 0}, {50, 80, 40},
        {5, 50, 2},   // exactly 2.5
        {2, 75, 2},   // exactly 1.5
        {50, 59, 29}, // 29.499998 in single precision
        {54, 75, 41}, // 40.500004 in single precision
    };
    // No Fresh() is needed, as each row overwrites both inputs of the summary.
    for (const Case& c : cases) {
        stats().ForceSet(game::stat::WORK_QUALITY, c.quality);
        stats().ForceSet(game::stat::WORK_STATUS, c.status);
        EXPECT_EQ(stats().WorkDaySummary(), c.summary) << c.quality << " x " << c.status;
    }
}

TEST_F(StatManagerTest, ClampValueUsesTheKeysRange)
{
    // Performance may go down to -100 where the other stats tested below zero stop at 0. A key
    // without a range of its own is capped at 100, as the last row shows.
    struct Case {
        const char* key;
        int value, clamped;
    } const cases[] = {
        {"Performance", 600, 500},       {"Performance", -150, -100}, {"Performance", -99, -99},
        {"Money", -1, 0},                {"Money", 100000000, 99999999}, {"Salary", 10000000, 9999999},
        {"DaySalary", 10001, 10000},     {"Health", 101, 100},         {"Mood", -5, 0},
        {"WorkDaySummary", 200, 100},    {"NotAKey", 500, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(StatManager::ClampValue(c.key, c.value), c.clamped) << c.key << c.value;
}

TEST_F(StatManagerTest, DirectSettersClampSilently)
{
    // Direct setting lets performance reach 1000, while Modify stops it at 500, so 800 is kept
    // here. The derived work rating and unknown keys ignore the value. Money and Power land on 0
    // in their rows without a critical notification.
    struct Case {
        const char* name;
        const char* key;
        int value;
        const char* readKey;
        int expected;
    } const cases[] = {
        {"performance above the modify range", "Performance", 800, "Performance", 800},
        {"performance cap", "Performance", 1200, "Performance", 1000},
        {"performance floor", "Performance", -200, "Performance", -100},
        {"money", "Money", -5, "Money", 0},
        {"mood", "Mood", 150, "Spirit", 100},
        {"hunger", "Hunger", -1, "Power", 0},
        {"day salary", "DaySalary", 20000, "DaySalary", 10000},
        {"salary", "Salary", 100000000, "Salary", 9999999},
        {"sleep", "Sleep", 101, "Sleep", 100},
        {"communication", "Communication", 42, "Communication", 42},
        {"work rating is worked out", "WorkDaySummary", 70, "WorkDaySummary", 0},
        {"unknown key", "Hygiene", 70, "Hygiene", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        stats().ForceSet(c.key, c.value);
        EXPECT_EQ(stats().GetStatValue(c.readKey), c.expected);
        EXPECT_THAT(changed, IsEmpty());
        EXPECT_THAT(critical, IsEmpty());
    }
}

TEST_F(StatManagerTest, RestoreSavedTrustsTheSaveAndClearsBuffs)
{
    // Gives the restore a buff to remove; without one the empty list checked at the end would
    // prove nothing.
    stats().AddBuff("小确幸", game::BuffTarget::Increase, 1.5f, 3, "Buff_SmallFortune", true);
    // Values are taken as saved, beyond the usual ranges: health 150 and performance 900 survive.
    // Their positions follow the order of saved rows in the stat table, and the run from 1 to 13
    // gives neighbouring stats different numbers, so a shifted or swapped field fails its own
    // check.
    stats().RestoreSaved(
        SavedStats({0, 150, 60, 40, 50, 50, 300, 900, 12000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 22, 3400}));
    EXPECT_EQ(stats().Money(), 0);
    EXPECT_EQ(stats().Health(), 150);
    EXPECT_EQ(stats().Spirit(), 60);
    EXPECT_EQ(stats().Power(), 40);
    EXPECT_EQ(stats().DaySalary(), 300);
    EXPECT_EQ(stats().Performance(), 900);
    EXPECT_EQ(stats().Salary(), 12000);
    EXPECT_EQ(stats().LevelDesign(), 1);
    EXPECT_EQ(stats().Execution(), 2);
    EXPECT_EQ(stats().SystemDesign(), 3);
    EXPECT_EQ(stats().Combat(), 4);
    EXPECT_EQ(stats().Numerical(), 5);
    EXPECT_EQ(stats().Writing(), 6);
    EXPECT_EQ(stats().Art(), 7);
    EXPECT_EQ(stats().Programming(), 8);
    EXPECT_EQ(stats().Communication(), 9);
    EXPECT_EQ(stats().Management(), 10);
    EXPECT_EQ(stats().Luck(), 11);
    EXPECT_EQ(stats().Sleep(), 12);
    EXPECT_EQ(stats().Weight(), 13);
    EXPECT_EQ(stats().YesCount(), 21);
    EXPECT_EQ(stats().NoCount(), 22);
    EXPECT_EQ(stats().Rent(), 3400);
    // Worked out from the two restored 50s as 0.5 * 0.5 * 100, not read from the save.
    EXPECT_EQ(stats().WorkDaySummary(), 25);
    EXPECT_THAT(stats().GetActiveBuffs(), IsEmpty());
    EXPECT_THAT(changed, IsEmpty());
    EXPECT_THAT(critical, IsEmpty());
}

TEST_F(StatManagerTest, TimeDecayCountsWholeHalfHours)
{
    // Each full 30 minutes takes one point from both sleep and power, and the remainder is
    // dropped: 95 minutes is three steps, so 80 becomes 77 and 50 becomes 47. The INT_MAX row
    // takes far more steps than there are points, and both stats must stop at 0.
    struct Case {
        int power, minutes, sleepAfter, powerAfter;
    } const cases[] = {
        {50, 29, 80, 50}, {50, 30, 79, 49}, {50, 59, 79, 49}, {50, 95, 77, 47},
        {1, 120, 76, 0},  // stops at 0 without a critical notification
        {50, INT_MAX, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        Fresh();
        stats().ForceSet(game::stat::POWER, c.power);
        stats().ApplyTimeDecay(c.minutes);
        EXPECT_EQ(stats().Sleep(), c.sleepAfter);
        EXPECT_EQ(stats().Power(), c.powerAfter);
        EXPECT_THAT(critical, IsEmpty());
        EXPECT_THAT(changed, IsEmpty());
    }
}

TEST_F(StatManagerTest, RecordChoiceCounts)
{
    // True adds to the yes count and false to the no count.
    stats().RecordChoice(true);
    stats().RecordChoice(true);
    stats().RecordChoice(false);
    EXPECT_EQ(stats().YesCount(), 2);
    EXPECT_EQ(stats().NoCount(), 1);
}

TEST_F(StatManagerTest, LowStatWarningTakesTheFirstLowStat)
{
    // A stat is low at 20 or less, and 21 is fine. Power is looked at first, then health, then
    // spirit, so the first row answers for power although spirit is lower. At home the answers are
    // 151, 153 and 152 in that order; at the office or on the road they are 141, 143 and 142.
    struct Case {
        int power, health, spirit;
        const char* site;
        std::optional<std::string> category;
    } const cases[] = {
        {20, 10, 5, "在家", "151"},  {20, 10, 5, "在公司", "141"}, {21, 20, 5, "在家", "153"},
        {21, 20, 5, "在路上", "143"}, {21, 21, 20, "在家", "152"}, {80, 80, 5, "在公司", "142"},
        {21, 21, 21, "在家", std::nullopt},
    };
    for (const Case& c : cases) {
        stats().ForceSet(game::stat::POWER, c.power);
        stats().ForceSet(game::stat::HEALTH, c.health);
        stats().ForceSet(game::stat::SPIRIT, c.spirit);
        EXPECT_EQ(stats().CheckLowStatWarning(c.site), c.category) << c.power << "/" << c.health << "/" << c.spirit;
    }
}

TEST_F(StatManagerTest, DisplayStatsInBarOrder)
{
    stats().ForceSet(game::stat::WORK_STATUS, 50);
    // With status 50 this makes the rating 0.5 * 0.4 * 100, the 20 expected below.
    stats().ForceSet(game::stat::WORK_QUALITY, 40);
    const auto display = stats().GetDisplayStats();
    // A plain vector lets the matcher check the order of the bar, which a lookup by label would
    // miss.
    std::vector<std::pair<std::string, int>> entries(display.begin(), display.end());
    EXPECT_THAT(entries, ElementsAre(Pair("体力", 50), Pair("精力", 80), Pair("健康", 80), Pair("工作进度", 50),
                                     Pair("工作质量", 40), Pair("工作评分", 20), Pair("日薪", 100), Pair("金钱", 100),
                                     Pair("月薪", 8000)));
}

}  // namespace
