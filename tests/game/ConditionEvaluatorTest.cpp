/*
 * Checks how EventManager evaluates condition strings such as "Money>=100&Health<90", one
 * expression per case, against a running scene. Each case gets a scene of its own, which SetUp
 * puts into a known state before EvaluateCondition reads it. The expected results also pin down
 * odd input: several malformed clauses pass, while unknown stats read as zero. Two plain tests
 * follow, one on a scene without the components the conditions consult, the other on the site
 * numbers that "site:" clauses are matched against.
 */
#include "event/EventManager.h"

#include <string>

#include <gtest/gtest.h>

#include "TestScene.h"
#include "core/GameManager.h"
#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "support/CaseName.h"

using game::EventManager;

namespace {

using test::PrintTo;

// A row may leave out the last two fields and then runs on day 1 at home. Calendar and site rows
// set them, as MondayOnDay8 does with day 8.
struct Case {
    std::string name;
    std::string expr;
    bool holds;
    int day = 1;  // day 1 is a Monday, day 7 a Sunday
    std::string site = "在家";
};

// The whole game object: the conditions read the clock, the stats, the registry and the
// controller's site. Money 100, Health 80 and Spirit 80 are the stats at creation.
class Condition : public ::testing::TestWithParam<Case> {
protected:
    // Runs once per case after the members below are built, so the components it touches already
    // exist.
    void SetUp() override
    {
        // Weekdays repeat every seven days: day 8 is 7 + 1, a Monday again, and day 14 is a
        // Sunday.
        em.timeManager->SetTime(GetParam().day, 9, 0, "");
        em.GetComponent<game::GameManager>()->SetCurrentSite(GetParam().site);
        // Puts npc101 exactly on a threshold: "npc101:40" holds and "npc101:41" fails. npc102 is
        // left alone, so its rows read the initial affinity, where 10 is reached and 11 is not.
        em.npcManager->ForceSetAffinity("npc101", 40);
        // Stores k with an empty value. That separates "flag:k==", which holds, from
        // "flag:never==", which fails because the flag does not exist.
        em.ApplyFlags("met_boss:1;k:");
    }

    // Must stay above em: members are initialised in declaration order, and em is built from
    // world.
    TestScene world{{.content = RD_GAME_FIXTURES "/content"}};
    EventManager& em = world.BuildEvents<game::TimeManager, game::StatManager, game::NPCManager, game::GameManager>(
        "tables/header_only.csv");
};

TEST_P(Condition, Holds) { EXPECT_EQ(em.EvaluateCondition(GetParam().expr), GetParam().holds) << GetParam().expr; }

// Clauses that do not split into two sides are skipped, so "Money>=1>=200" holds although 100 is
// below 200. "Money<>5" is cut at ">", leaving the unknown stat "Money<", which reads 0: 0 > 5
// fails, while 0 > -1 holds. A word used as a number also reads 0, so "Money>=lots" is 100 >= 0.
// List items are compared as text, hence "site:02" does not match site 2. An empty list after
// "week:", "month:" or "site:" matches nothing.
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
        Case{"NpcWithoutColonIsAStat", "npcCount>=1", false}),
    CaseName{});

// Each kind of clause has its own fallback when its component is absent, and they do not all fall
// the same way.
TEST(ConditionWithoutComponents, ClockListsFailAffinityPassesSiteIsTen)
{
    TestScene world{{.content = RD_GAME_FIXTURES "/content"}};
    EventManager& em = world.BuildEvents("tables/header_only.csv");
    EXPECT_FALSE(em.EvaluateCondition("week:1"));
    EXPECT_FALSE(em.EvaluateCondition("month:1"));
    // Without the registry even a threshold of 100 passes, unlike "npc999:1" above, which fails
    // because the registry is there and reads 0.
    EXPECT_TRUE(em.EvaluateCondition("npc101:100"));
    EXPECT_TRUE(em.EvaluateCondition("site:10"));
    EXPECT_FALSE(em.EvaluateCondition("site:1"));
    // Stats read 0 here, not the 100 of a created StatManager.
    EXPECT_TRUE(em.EvaluateCondition("Money==0"));
}

TEST(SiteToNum, NumbersTheFiveSitesAndTenForAnythingElse)
{
    EXPECT_EQ(EventManager::SiteToNum("在家"), "1");
    EXPECT_EQ(EventManager::SiteToNum("在公司"), "2");
    EXPECT_EQ(EventManager::SiteToNum("在路上"), "3");
    EXPECT_EQ(EventManager::SiteToNum("在商场"), "4");
    EXPECT_EQ(EventManager::SiteToNum("在公园"), "5");
    // Differs from the fourth site only in its last character, so the match is on the exact text.
    EXPECT_EQ(EventManager::SiteToNum("在商城"), "10");
    EXPECT_EQ(EventManager::SiteToNum(""), "10");
}

}  // namespace
