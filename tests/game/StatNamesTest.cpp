/*
 * Pins the table of display names word for word: several keys may share one name, lookup is
 * case-sensitive ("money" finds nothing), and a key without a name comes back as it was given.
 */
#include "core/StatNames.h"

#include <gtest/gtest.h>

using game::StatNames;

TEST(StatNames, DisplayNamesMatchExactly)
{
    struct Case {
        const char* key;
        const char* name;
    } const cases[] = {
        {"Money", "金钱"},     {"WorkStatus", "工作进度"},      {"WorkProgress", "工作进度"},
        {"Power", "体力"},     {"Hunger", "体力"},              {"Mood", "精力"},
        {"TimeCost", "时间"},  {"Relate", "友好度"},            {"WorkDaySummary", "工作总评分"},
        {"Weight", "肥胖"},    {"money", "money"},              {"Hygiene", "Hygiene"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StatNames::GetDisplayName(c.key), c.name) << c.key;
}

TEST(StatNames, KnownStatsInTableOrder)
{
    const auto& keys = StatNames::KnownStats();
    // Stops here on a shorter list, which the indexed reads below would overrun.
    ASSERT_EQ(keys.size(), 29u);
    EXPECT_EQ(keys.front(), "Money");
    EXPECT_EQ(keys[22], "Rent");
    EXPECT_EQ(keys[24], "TimeCost");
    EXPECT_EQ(keys.back(), "WorkProgress");
}
