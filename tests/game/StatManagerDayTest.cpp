/*
 * Checks what the stat manager does around the turn of a working day: raises paid for a rating,
 * the resets of work progress, and the changes measured against a day-start snapshot. A rating
 * goes in through ProcessGradeReward, which pays into the day salary and updates tracking flags
 * that later ratings depend on, so table rows call Fresh() to start from defaults. Snapshots are
 * taken or restored before the changes are read, because they supply the starting values.
 */
#include "core/StatManager.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StatsFixture.h"

using game::DayChange;
using game::GradeTracking;
using engine::OrderedMap;
using game::StatPair;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

using StatManagerDayTest = StatsFixture;

// Copies the map into a vector in iteration order, so the matchers below check the order of
// entries as well as their contents.
template <class V>
std::vector<std::pair<std::string, V>> Entries(const OrderedMap<V>& map)
{
    return std::vector<std::pair<std::string, V>>(map.begin(), map.end());
}

// The parentheses matter: they choose the count-and-value constructor, where braces would build a
// list of the two numbers.
std::vector<int> Repeat(int value, int times) { return std::vector<int>(static_cast<std::size_t>(times), value); }

// Joins the parts in order. A bare {50} in a call is a vector holding the one value 50, so {{50},
// Repeat(0, 8)} gives nine numbers.
std::vector<int> Concat(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(StatManagerDayTest, FirstRatingOfEachBand)
{
    // The rows hold both tested ends of each band: 39 still pays nothing, 40 to 60 pays 10, 61 to
    // 84 pays 20, 85 to 99 pays 30, and 100 upward pays 50.
    struct Case {
        int rating, raise;
    } const cases[] = {{0, 0},   {39, 0},  {40, 10}, {60, 10}, {61, 20},
                       {84, 20}, {85, 30}, {99, 30}, {100, 50}, {150, 50}};
    for (const Case& c : cases) {
        Fresh();
        EXPECT_EQ(stats().ProcessGradeReward(c.rating), c.raise) << c.rating;
        EXPECT_EQ(stats().DaySalary(), 100 + c.raise) << c.rating;
    }
    EXPECT_THAT(changed, IsEmpty());  // raises bypass Modify
}

TEST_F(StatManagerDayTest, GradeRewardSequences)
{
    // Raises line up with ratings one to one. From an empty start, outstanding day 1 pays 50, days
    // 2 to 9 pay nothing and day 10 pays again. After an earlier 90 the first outstanding day pays
    // nothing, but the tenth still does. Starting at 999, day 1000 pays and day 1010 does not.
    struct Case {
        const char* name;
        GradeTracking before;
        std::vector<int> ratings;
        std::vector<int> raises;
        GradeTracking after;
    } const cases[] = {
        {"qualify pays once", {}, {45, 45}, {10, 0}, {true, false, false, 0}},
        {"good uses up qualify", {}, {70, 50}, {20, 0}, {true, true, false, 0}},
        {"a fail sets nothing", {}, {39}, {0}, {}},
        {"excellent then outstanding share the flag", {}, {90, 100}, {30, 0}, {true, true, true, 1}},
        {"every tenth outstanding day", {}, Repeat(100, 20),
         Concat({{50}, Repeat(0, 8), {50}, Repeat(0, 9), {50}}), {true, true, true, 20}},
        {"tenth outstanding day after excellent", {}, Concat({{90}, Repeat(100, 10)}),
         Concat({{30}, Repeat(0, 9), {50}}), {true, true, true, 10}},
        {"the thousandth pays, no later one", {true, true, true, 999}, Repeat(100, 11),
         Concat({{50}, Repeat(0, 10)}), {true, true, true, 1010}},
        {"outstanding first time even past the cap", {false, false, false, 2000}, {100}, {50},
         {true, true, true, 2001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        stats().RestoreGradeTracking(c.before.gotQualify, c.before.gotGood, c.before.gotExcellent,
                                     c.before.outstandingCount);
        std::vector<int> raises;
        for (int rating : c.ratings) raises.push_back(stats().ProcessGradeReward(rating));
        EXPECT_EQ(raises, c.raises);
        EXPECT_EQ(stats().CaptureGradeTracking(), c.after);
        EXPECT_EQ(stats().OutstandingCount(), c.after.outstandingCount);
    }
}

TEST_F(StatManagerDayTest, RaiseIsReportedInFullAtTheWageCap)
{
    // 9990 + 30 would be 10020; the salary stops at 10000 while the returned raise stays 30.
    stats().ForceSet(game::stat::DAY_SALARY, 9990);
    EXPECT_EQ(stats().ProcessGradeReward(90), 30);
    EXPECT_EQ(stats().DaySalary(), 10000);
}

TEST_F(StatManagerDayTest, ResetsRateTheDayBeforeZeroing)
{
    stats().ForceSet(game::stat::WORK_STATUS, 80);
    stats().ForceSet(game::stat::WORK_QUALITY, 50);
    // The rating must be taken before the status is cleared: 0.8 * 0.5 * 100 is 40, while
    // afterwards it would come out as 0.
    stats().ResetWorkProgress();
    EXPECT_EQ(stats().WorkStatus(), 0);
    EXPECT_EQ(stats().WorkQuality(), 50);
    EXPECT_EQ(stats().WorkDaySummary(), 40);

    // Quality is still 50 from above, so setting the status again gives 40 once more before both
    // are cleared.
    stats().ForceSet(game::stat::WORK_STATUS, 80);
    stats().ResetDailyWork();
    EXPECT_EQ(stats().WorkStatus(), 0);
    EXPECT_EQ(stats().WorkQuality(), 0);
    EXPECT_EQ(stats().WorkDaySummary(), 40);

    stats().Modify("Performance", 30);
    stats().ResetPerformance();
    EXPECT_EQ(stats().Performance(), 0);
}

TEST_F(StatManagerDayTest, DayChangesAgainstTheDayStart)
{
    stats().SnapshotDayStart();
    stats().Modify("Art", 3);
    stats().Modify("Power", -5);
    EXPECT_THAT(Entries(stats().GetHiddenDayChanges()), ElementsAre(Pair("Art", DayChange{0, 3})));
    const auto changes = Entries(stats().GetDayChanges());
    // Stops the test here on a wrong size, since the indexes below would run past the end.
    ASSERT_EQ(changes.size(), 9u);
    EXPECT_THAT(changes[0], Pair("体力", DayChange{50, 45}));
    EXPECT_THAT(changes[1], Pair("精力", DayChange{80, 80}));
    EXPECT_THAT(changes[8], Pair("月薪", DayChange{8000, 8000}));

    // The same changes by key, each with the label it is shown and snapshotted under.
    const auto shown = stats().GetShownDayChanges();
    ASSERT_EQ(shown.size(), changes.size());
    const char* keys[] = {"Power", "Spirit", "Health", "WorkStatus", "WorkQuality", "WorkDaySummary",
                          "DaySalary", "Money", "Salary"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].key, keys[i]);
        EXPECT_EQ(shown[i].label, changes[i].first) << keys[i];
        EXPECT_EQ(shown[i].change, changes[i].second) << keys[i];
    }
}

TEST_F(StatManagerDayTest, WithoutSnapshotNothingReadsAsChanged)
{
    stats().Modify("Power", -5);
    stats().Modify("Art", 3);
    // With no stored start, the current value stands in for it: Power reads 45 to 45.
    for (const auto& [name, change] : stats().GetDayChanges()) EXPECT_EQ(change.start, change.current) << name;
    EXPECT_THAT(Entries(stats().GetHiddenDayChanges()), IsEmpty());
}

TEST_F(StatManagerDayTest, RestoredSnapshotsMapTheOldNames)
{
    // Old labels are renamed on the way in, and the later of two entries for one label wins, so 金钱
    // ends at 7.
    stats().RestoreDayStartSnapshot({{"饥饿", 40}, {"心情", 60}, {"金钱", 5}, {"金钱", 7}});
    EXPECT_THAT(Entries(stats().DayStartSnapshot()), ElementsAre(Pair("体力", 40), Pair("精力", 60), Pair("金钱", 7)));
    const auto changes = Entries(stats().GetDayChanges());
    EXPECT_THAT(changes[0], Pair("体力", DayChange{40, 50}));
    EXPECT_THAT(changes[2], Pair("健康", DayChange{80, 80}));  // missing from the save: unchanged

    // The hidden list shows Art going from 5 to its current 0 and leaves out the 饥饿 entry.
    stats().RestoreHiddenStartSnapshot({{"Art", 5}, {"饥饿", 1}});
    EXPECT_THAT(Entries(stats().GetHiddenDayChanges()), ElementsAre(Pair("Art", DayChange{5, 0})));

    // An empty list replaces the earlier snapshot instead of merging with it.
    stats().RestoreDayStartSnapshot({});
    EXPECT_TRUE(stats().DayStartSnapshot().Empty());
}

}  // namespace
