/*
 * Checks what EventManager::EvaluateCondition answers for the condition text written in event
 * tables. A parameterised table gives each expression its own scene with known clock, site,
 * weather, stats, affinity and flags, so a wrong answer points at one clause. The other tests
 * build the event manager without those components, sweep the run seed for shifted days, and hold
 * older table wording to its old answers. State is always written through the managers first and
 * then read back by the evaluator, so every setter call has to come before the evaluation it is
 * meant to affect.
 */
#include "event/EventManager.h"

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "TestScene.h"
#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "event/ConditionGrammar.h"
#include "support/CaseName.h"

using game::EventManager;

namespace {

using test::PrintTo;

// Filled by position, so a case that sets a later field must spell out the ones before it: the
// weather cases write day 1, "在家" and 540 only to reach the weather.
struct Case {
    std::string name;
    std::string expr;
    bool holds;
    int day = 1;  // day 1 is a Monday, day 7 a Sunday, 2026-08-03
    std::string site = "在家";
    // SetUp splits this into hour and minute: 21 * 60 + 30 is 1290, which becomes 21:30. The
    // default is 540, or 09:00.
    int minute = 9 * 60;  // of the day
    std::string weather = "晴";
};

// The whole game object: the conditions read the clock, the stats, the registry and the
// controller's site. Money 100, Health 80 and Spirit 80 are the stats at creation.
class Condition : public ::testing::TestWithParam<Case> {
protected:
    // Runs after the members below are built, once for each case on a scene of its own, so no case
    // sees another's state.
    void SetUp() override
    {
        em.timeManager->SetTime(GetParam().day, GetParam().minute / 60, GetParam().minute % 60, GetParam().weather);
        em.GetComponent<game::GameManager>()->SetCurrentSite(GetParam().site);
        // The cases ask for 40 and 41, one on each side of the threshold. npc102 gets no entry
        // here, so that its cases read the initial affinity of 10.
        em.npcManager->ForceSetAffinity("npc101", 40);
        // Two flags, the second with an empty value. This separates a flag set to nothing from one
        // never set: "flag:k==" holds and "flag:never==" does not.
        em.ApplyFlags("met_boss:1;k:");
    }

    // Must stay declared before em, which is initialised from it; members are built in declaration
    // order.
    TestScene world{{.content = RD_GAME_FIXTURES "/content"}};
    EventManager& em = world.BuildEvents<game::TimeManager, game::StatManager, game::NPCManager, game::GameManager>(
        "tables/header_only.csv");
};

// The expression is added to the message because the case name alone does not show the text that
// was evaluated.
TEST_P(Condition, Holds) { EXPECT_EQ(em.EvaluateCondition(GetParam().expr), GetParam().holds) << GetParam().expr; }

// Malformed input goes two ways. A stat, flag or affinity clause of the wrong shape is ignored and
// passes ("Money=5", "npc101:90:1"), while a week, month, site, time, weather or season clause
// with an empty or unusable list fails. Unknown stats and numbers that are words read as 0, so
// "Money>=lots" is 100 >= 0. "Money<>5" is split at ">", leaving the unknown stat "Money<": 0 > 5
// fails, and 0 > -1 holds. A new case must keep these two defaults apart.
INSTANTIATE_TEST_SUITE_P(
    EventManager, Condition,
    ::testing::Values(
        // Clauses and "&".
        Case{"Empty", "", true}, Case{"OnlyAmpersand", "&", true}, Case{"OnlyAmpersands", "&&&", true},
        Case{"DoubleAmpersandIsAnd", "Money>=100&&Health>=80", true},
        Case{"BothNeeded", "Money>=100&Health<50", false}, Case{"BothHold", "Money>=100&Health<90", true},
        Case{"FirstFailureDecides", "Health<50&Money>=100", false},
        Case{"SpacesAroundClauses", " Money>=100 & Health<90 ", true},
        // Stat comparisons.
        Case{"Equal", "Money==100", true}, Case{"NotEqualValue", "Money==99", false},
        Case{"SingleEqualsIgnored", "Money=5", true}, Case{"AtLeast", "Money>=100", true},
        Case{"AtMost", "Money<=100", true}, Case{"Greater", "Money>100", false}, Case{"Less", "Money<101", true},
        Case{"Different", "Money!=100", false}, Case{"DifferentValue", "Money!=5", true},
        Case{"AngleBracketsReadAsGreater", "Money<>5", false},
        Case{"AngleBracketsLeftReadsZero", "Money<>-1", true},
        Case{"UnknownStatReadsZero", "Charm>=1", false}, Case{"UnknownStatAtZero", "Charm==0", true},
        Case{"WrongCaseIsUnknown", "money==100", false}, Case{"Alias", "Mood==80", true},
        Case{"WordNumberReadsZero", "Money>=lots", true}, Case{"ThreePartsIgnored", "Money>=1>=200", true},
        Case{"NoOperatorIgnored", "whatever", true}, Case{"SpacedParts", " Money >= 100 ", true},
        // Flags.
        Case{"FlagSet", "flag:met_boss==1", true}, Case{"FlagOtherValue", "flag:met_boss==2", false},
        Case{"FlagEmptyValue", "flag:k==", true}, Case{"FlagNeverSet", "flag:never==", false},
        Case{"FlagWithoutTest", "flag:met_boss", true}, Case{"FlagThreeParts", "flag:a==b==c", true},
        Case{"FlagSpaced", "flag: met_boss == 1", true}, Case{"FlagThenStat", "flag:met_boss==1 &Money>=100", true},
        // Game weekday: Monday 1 .. Saturday 6, Sunday 0 or 7.
        Case{"MondayOnDay1", "week:1", true}, Case{"MondayOnDay8", "week:1", true, 8},
        Case{"MondayOnDay15", "week:1", true, 15}, Case{"NotMondayOnDay2", "week:1", false, 2},
        Case{"SevenOnDay7", "week:7", true, 7}, Case{"ZeroOnDay7", "week:0", true, 7},
        Case{"SevenOnDay14", "week:7", true, 14}, Case{"SevenOnMonday", "week:7", false, 1},
        Case{"WeekendList", "week:6,7", true, 6}, Case{"WeekendListOnFriday", "week:6,7", false, 5},
        Case{"WeekSpacedItems", "week: 6 , 7 ", true, 7}, Case{"WeekWord", "week:monday", false},
        Case{"WeekEmpty", "week:", false},
        // Run day.
        Case{"DayOne", "month:1", true}, Case{"DayOneOnDay2", "month:1", false, 2},
        Case{"DayList", "month:3,30", true, 30}, Case{"DayEmpty", "month:", false},
        // A shifted run day; the fixture's run has the schedule seed 0, and no weeks leave one day.
        Case{"ShiftedByNoWeeks", "month:136+0w", true, 136}, Case{"ShiftedByNoWeeksDayAfter", "month:136+0w", false, 137},
        Case{"ShiftedWithoutWeeks", "month:136+4", false, 136}, Case{"ShiftedBackwards", "month:136+-1w", false, 136},
        Case{"ShiftedWithoutFirstDay", "month:+4w", false, 136},
        // Sites.
        Case{"Home", "site:1", true}, Case{"Company", "site:2", true, 1, "在公司"},
        Case{"OnTheWay", "site:3", true, 1, "在路上"}, Case{"Mall", "site:4", true, 1, "在商场"},
        Case{"Park", "site:5", true, 1, "在公园"}, Case{"CompanyOrMall", "site:2,4", true, 1, "在商场"},
        Case{"LeadingZero", "site:02", false, 1, "在公司"},
        Case{"UnknownSiteIsNotCompany", "site:2", false, 1, "在餐厅"},
        Case{"UnknownSiteIsTen", "site:10", true, 1, "在餐厅"}, Case{"EmptySiteIsTen", "site:10", true, 1, ""},
        Case{"SiteEmptyList", "site:", false},
        // Affinity.
        Case{"AffinityReached", "npc101:40", true}, Case{"AffinityShort", "npc101:41", false},
        Case{"AffinityWordThreshold", "npc101:abc", true},
        Case{"InitialAffinityWithoutEntry", "npc102:10", true}, Case{"AboveInitialAffinity", "npc102:11", false},
        Case{"OutsideCastReadsZero", "npc999:1", false}, Case{"AffinityThreeParts", "npc101:90:1", true},
        Case{"NpcWithoutColonIsAStat", "npcCount>=1", false},
        // Time of day, both ends included; a window wraps past midnight.
        Case{"TimeInside", "time:08:00-12:00", true}, Case{"TimeAtStart", "time:09:00-09:30", true},
        Case{"TimeAtEnd", "time:08:00-09:00", true}, Case{"TimeBefore", "time:09:01-23:59", false},
        Case{"TimeAfter", "time:00:00-08:59", false}, Case{"TimeSpaced", "time: 08:00 - 10:00 ", true},
        Case{"TimeEvening", "time:19:00-23:59", true, 1, "在家", 21 * 60 + 30},
        Case{"TimeWrapsLate", "time:22:00-02:00", true, 1, "在家", 23 * 60},
        Case{"TimeWrapsEarly", "time:22:00-02:00", true, 1, "在家", 60},
        Case{"TimeWrapsNotNoon", "time:22:00-02:00", false, 1, "在家", 12 * 60},
        Case{"TimeSingleDigitHour", "time:8:00-9:00", true},
        Case{"TimeHour24", "time:08:00-24:00", false}, Case{"TimeMinute60", "time:08:60-10:00", false},
        Case{"TimeOneEnd", "time:08:00", false}, Case{"TimeWords", "time:morning", false},
        Case{"TimeSigned", "time:+8:00-10:00", false}, Case{"TimeEmpty", "time:", false},
        // The day's weather.
        Case{"WeatherSunny", "weather:晴", true}, Case{"WeatherRain", "weather:小雨", true, 1, "在家", 540, "小雨"},
        Case{"WeatherList", "weather:阴,小雨", true, 1, "在家", 540, "阴"},
        Case{"WeatherOther", "weather:小雨", false}, Case{"WeatherOldSpelling", "weather:晴天", false},
        Case{"WeatherEmpty", "weather:", false},
        // The calendar date's season: day 1 is in August, day 31 in September, day 152 New Year's Day.
        Case{"SummerOnDay1", "season:夏", true}, Case{"NotWinterOnDay1", "season:冬", false},
        Case{"AutumnOnDay31", "season:秋", true, 31}, Case{"WinterOnDay152", "season:冬", true, 152},
        Case{"SeasonList", "season:秋,冬", true, 152}, Case{"SeasonWord", "season:winter", false, 152},
        Case{"SeasonEmpty", "season:", false},
        Case{"AllThree", "time:08:00-10:00&weather:晴&season:夏&Money>=100", true},
        // Near misses of the new clauses are no clause the game knows, so they pass as before.
        Case{"CapitalTimeIgnored", "Time:23:00-23:59", true}, Case{"WeathersIgnored", "weathers:小雨", true},
        Case{"SeasonWithoutColonIgnored", "season冬", true}),
    CaseName{});

// Pins the answer of each kind of clause when its source is absent. The defaults differ, so a
// change to one of them can silently open or close events.
TEST(ConditionWithoutComponents, ClockClausesFailAffinityPassesSiteIsTen)
{
    TestScene world{{.content = RD_GAME_FIXTURES "/content"}};
    EventManager& em = world.BuildEvents("tables/header_only.csv");
    EXPECT_FALSE(em.EvaluateCondition("week:1"));
    EXPECT_FALSE(em.EvaluateCondition("month:1"));
    // The window covers the whole day, so only the absent clock can make it fail.
    EXPECT_FALSE(em.EvaluateCondition("time:00:00-23:59"));
    EXPECT_FALSE(em.EvaluateCondition("weather:晴"));
    EXPECT_FALSE(em.EvaluateCondition("season:夏"));
    // Passes even at 100, because without a registry the threshold is not applied. With a
    // registry, an id outside the cast reads 0 and fails instead, as "npc999:1" does above.
    EXPECT_TRUE(em.EvaluateCondition("npc101:100"));
    // No controller means no site, which gets the same number 10 as an unknown or empty site name.
    // The next check shows that 10 is a real value and not a clause that passes for any number.
    EXPECT_TRUE(em.EvaluateCondition("site:10"));
    EXPECT_FALSE(em.EvaluateCondition("site:1"));
    // With no stat manager the stat reads 0, not the 100 it has at creation.
    EXPECT_TRUE(em.EvaluateCondition("Money==0"));
}

// A shifted day falls on the first day's weekday, within its weeks, on the day the run's seed
// gives it; runs differ, and two shifted days of one run move apart.
TEST(ShiftedRunDay, FallsOnTheDayTheRunDrew)
{
    TestScene world{{.content = RD_GAME_FIXTURES "/content"}};
    EventManager& em = world.BuildEvents<game::TimeManager, game::StatManager, game::NPCManager, game::GameManager>(
        "tables/header_only.csv");
    // The parsed form of "136+4w", the text evaluated below; the two must be changed together.
    // Zero to four weeks may be added, so the possible days are 136, 143, 150, 157 and 164.
    const game::condition::ShiftedDay first{136, 4};
    const game::condition::ShiftedDay second{234, 4};
    std::set<int> days;
    // Counts the seeds that shift both days by the same number of weeks.
    int movedTogether = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const int day = game::condition::DayOfRun(first, seed);
        ASSERT_GE(day, 136);
        ASSERT_LE(day, 164);
        ASSERT_EQ((day - 136) % 7, 0) << "seed " << seed;
        days.insert(day);
        if (game::condition::DayOfRun(second, seed) - 234 == day - 136) ++movedTogether;

        // The clause draws its day from the time manager's seed, so this must match the seed given
        // to DayOfRun above or the two would disagree.
        em.timeManager->SetScheduleSeed(seed);
        // The days a week before and after share the weekday, so a clause that checked only the
        // weekday or the window would wrongly hold on one of them.
        for (const int shown : {day - 7, day, day + 7}) {
            em.timeManager->SetTime(shown, 18, 30, "晴");
            EXPECT_EQ(em.EvaluateCondition("month:136+4w"), shown == day) << "seed " << seed << " day " << shown;
        }
    }
    // The set keeps distinct days only, so five entries within the asserted range and step mean
    // that each possible day was drawn.
    EXPECT_EQ(days.size(), 5u) << "every week of the window is some run's";
    // Independent draws over five weeks would agree for about 200 / 5 = 40 seeds, and a second day
    // that copied the first would agree for all 200. The bound lies well between them.
    EXPECT_LT(movedTogether, 100) << "the second shifted day follows the first";
}

}  // namespace

namespace {

// Conditions as tables wrote them before the clock, weather and season clauses: the words
// the old reader ignored still pass on a sunny summer morning and on a rainy winter night
// alike, and the clauses it knew answer as they did.
TEST(OlderTable, ReadsAsBefore)
{
    struct Row {
        std::string condition;
        bool holds;
    };
    // "Time>19" is a stat comparison with an unknown name, so it is 0 > 19 and fails. In the last
    // row Money>=100 holds, so the failure comes from Sleep, which must therefore read above 30
    // and not as an unknown 0.
    const std::vector<Row> older = {
        {"晚上", true},          {"天气:小雨", true},     {"Time>19", false}, {"time19:00-23:59", true},
        {"weather=小雨", true},  {"season冬&Money>=100", true}, {"flag:rain==1", false}, {"month:1&site:1", true},
        {"Money>=100&Sleep<=30", false},
    };
    TestScene world{{.content = RD_GAME_FIXTURES "/content"}};
    EventManager& em = world.BuildEvents<game::TimeManager, game::StatManager, game::NPCManager, game::GameManager>(
        "tables/header_only.csv");
    // Needed by "month:1&site:1": with home as the site, the day alone decides that row.
    em.GetComponent<game::GameManager>()->SetCurrentSite("在家");
    // The two moments differ in hour, weather and season, so an ignored word that began to be read
    // as a clause would fail on at least one of them. "time19:00-23:59" would fail at 08:00, and
    // "天气:小雨" under a clear sky.
    for (const auto& [day, minute, weather] : {std::tuple{1, 8 * 60, "晴"}, std::tuple{152, 23 * 60, "小雨"}}) {
        em.timeManager->SetTime(day, minute / 60, minute % 60, weather);
        for (const Row& row : older) {
            // Day 152 is no day 1, so only the day list answers differently.
            const bool expected = row.condition == "month:1&site:1" ? day == 1 : row.holds;
            EXPECT_EQ(em.EvaluateCondition(row.condition), expected) << row.condition << " on day " << day;
        }
    }
}

}  // namespace
