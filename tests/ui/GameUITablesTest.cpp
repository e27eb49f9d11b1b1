// The screen panels' fixed tables: money labels, stat limits and groups, how an affinity
// reads, and the resignation titles.

#include <gtest/gtest.h>

#include "ui/panels/EventCard.h"
#include "ui/panels/GameOver.h"
#include "ui/widgets/ChangeRows.h"
#include "ui/widgets/RelationText.h"

namespace {

// The lookup is case-sensitive and stops at the first match; later Money entries are not added in.
TEST(GameUITables, MoneyDeltaIsTheFirstMoneyModifier)
{
    game::ChoiceOption opt;
    // A null option and one with no modifiers set both read as 0, so the result can't tell them
    // apart.
    EXPECT_EQ(game::EventCard::GetMoneyDelta(nullptr), 0);
    EXPECT_EQ(game::EventCard::GetMoneyDelta(&opt), 0);
    // Each wrong lookup would show: ignoring case gives 10, summing the Money entries gives -90,
    // taking the last gives 30.
    opt.statModifiers = {{"Spirit", -5}, {"money", 10}, {"Money", -120}, {"Money", 30}};
    EXPECT_EQ(game::EventCard::GetMoneyDelta(&opt), -120);
}

TEST(GameUITables, StatLimitsAreTheTables)
{
    EXPECT_EQ(game::ChangeRows::GetStatMax("Money"), 99999999);
    EXPECT_EQ(game::ChangeRows::GetStatMax("Salary"), 9999999);
    EXPECT_EQ(game::ChangeRows::GetStatMax("Performance"), 500);
    EXPECT_EQ(game::ChangeRows::GetStatMax("Luck"), 100);
    EXPECT_EQ(game::ChangeRows::GetStatMax("DaySalary"), 10000);
    EXPECT_EQ(game::ChangeRows::GetStatMax("Relate"), 100);
}

// Hidden also takes a name that matches no group: "power" lands there while "Power" is Life, so a
// misspelt stat gets no error.
TEST(GameUITables, ChangesShowInTheirStatGroup)
{
    using Group = game::ChangeRows::Group;
    const struct {
        const char* stat;
        Group group;
    } cases[] = {
        {"Power", Group::Life},     {"Hunger", Group::Life},  {"Mood", Group::Life},
        {"Health", Group::Life},    {"WorkProgress", Group::Work}, {"WorkQuality", Group::Work},
        {"Performance", Group::Work}, {"WorkDaySummary", Group::Hidden}, {"Money", Group::Money},
        {"Salary", Group::Money},   {"DaySalary", Group::Money}, {"Luck", Group::Hidden},
        {"Sleep", Group::Hidden},   {"Relate", Group::Hidden},  {"power", Group::Hidden},
    };
    for (const auto& c : cases) EXPECT_EQ(game::ChangeRows::GroupOf(c.stat), c.group) << c.stat;
}

TEST(GameUITables, AffinityReadsInItsColour)
{
    // The sign picks the colour: green above zero, grey at zero, red below. A negative value is
    // printed as it is, not clamped to 0.
    EXPECT_EQ(game::ui::FormatRelation(35), "<color=#4CAF50>35/100</color>");
    EXPECT_EQ(game::ui::FormatRelation(0), "<color=#9E9E9E>0/100</color>");
    EXPECT_EQ(game::ui::FormatRelation(-4), "<color=#F44336>-4/100</color>");
}

}  // namespace

TEST(GameUITables, ResignationTitleByDay)
{
    // Rows in pairs pin a band's inclusive upper edge: day 7 keeps the first title, day 8 takes
    // the next. Days 1200 and 2000 only sample their bands.
    const struct {
        int day;
        const char* title;
    } cases[] = {
        {1, "闪电侠"},        {7, "闪电侠"},       {8, "脆皮"},          {14, "脆皮"},        {15, "黎明的曙光"},
        {30, "工资不要了吗"}, {31, "生活不易"},    {90, "度日如年"},     {91, "小有经验"},    {360, "小有所成"},
        {361, "平平淡淡"},    {1200, "老练的策划"}, {2000, "大佬"},      {5000, "我的神"},    {5001, "请收下本人的膝盖"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::GameOver::GetResignAchievement(c.day), c.title) << c.day;
}
