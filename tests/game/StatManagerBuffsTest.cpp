/*
 * Checks how temporary buffs scale stat changes and how the player is told about it. A buff added
 * to the stat manager multiplies gains, losses or both; applying modifiers runs each delta through
 * the active buffs before changing the stat, and notes which buffs made a difference. Ticking uses
 * up one turn per choice and removes buffs that run out, along with their tips, so the order is
 * apply first, tick second. Tips exist in two forms, one for changes already applied and one
 * previewing changes still to come, and they differ in naming and in how they treat rounding.
 */
#include "core/StatManager.h"

#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Collect.h"
#include "StatsFixture.h"
#include "engine/Log.h"

using game::ActiveBuff;
using game::BuffTarget;
using game::StatModifier;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::Pair;

namespace {

using StatManagerBuffsTest = StatsFixture;

TEST(ActiveBuff, ScalesOneSignAndFloors)
{
    // Products are rounded down, not toward zero: -3 * 0.5 = -1.5 gives -2, while 3 * 0.5 = 1.5
    // gives 1. A small loss therefore never shrinks to nothing: -1 * 0.2 stays -1. ApplyTo does
    // not look at the sign itself; a Decrease buff turns 5 into 10 although Affects says false, so
    // a caller has to ask Affects first. A product above the int range stops at INT_MAX.
    struct Case {
        BuffTarget target;
        float multiplier;
        int delta;
        bool affects;
        int applied;
    } const cases[] = {
        {BuffTarget::Decrease, 0.5f, -3, true, -2},  {BuffTarget::Increase, 0.5f, 3, true, 1},
        {BuffTarget::Decrease, 0.2f, -3, true, -1},  {BuffTarget::Decrease, 0.2f, -1, true, -1},
        {BuffTarget::Increase, 1.5f, 3, true, 4},    {BuffTarget::Decrease, 2.0f, -3, true, -6},
        {BuffTarget::Decrease, 2.0f, 5, false, 10},  {BuffTarget::Increase, 2.0f, -5, false, -10},
        {BuffTarget::Increase, 2.0f, 0, false, 0},   {BuffTarget::Decrease, 2.0f, 0, false, 0},
        {BuffTarget::Both, 2.0f, 0, true, 0},        {BuffTarget::Both, 2.0f, INT_MAX, true, INT_MAX},
    };
    for (const Case& c : cases) {
        const ActiveBuff b{"b", "", c.target, c.multiplier, 1, false};
        EXPECT_EQ(b.Affects(c.delta), c.affects) << c.multiplier << " " << c.delta;
        EXPECT_EQ(b.ApplyTo(c.delta), c.applied) << c.multiplier << " " << c.delta;
    }
}

TEST_F(StatManagerBuffsTest, EffectiveDeltaCompoundsInListOrderOnTheOriginalSign)
{
    // The buffs apply one after another, each to the floored result of the one before: 3 * 1.5 =
    // 4.5 gives 4, then 4 * 1.5 gives 6. Whether a buff applies is decided by the sign of the
    // delta passed in, not of the running result. A buff with 0 turns left may be in the list but
    // has no effect.
    struct Case {
        const char* name;
        std::vector<ActiveBuff> buffs;
        int delta;
        int effective;
    } const cases[] = {
        {"decrease leaves a gain", {{"d", "", BuffTarget::Decrease, 0.5f, 3, false}}, 5, 5},
        {"increase leaves a loss", {{"i", "", BuffTarget::Increase, 2.0f, 3, false}}, -5, -5},
        {"zero stays zero", {{"b", "", BuffTarget::Both, 2.0f, 3, false}}, 0, 0},
        {"two increases in order",
         {{"a", "", BuffTarget::Increase, 2.0f, 3, false}, {"b", "", BuffTarget::Increase, 0.5f, 3, false}}, 7, 7},
        {"each buff floors its own product",
         {{"a", "", BuffTarget::Increase, 1.5f, 3, false}, {"b", "", BuffTarget::Increase, 1.5f, 3, false}}, 3, 6},
        // The first buff turns +5 into -5; the second still sees a gain.
        {"sign test on the delta passed in",
         {{"flip", "", BuffTarget::Both, -1.0f, 3, false}, {"i", "", BuffTarget::Increase, 2.0f, 3, false}}, 5, -10},
        {"a buff without turns scales nothing", {{"z", "", BuffTarget::Both, 2.0f, 0, false}}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh manager, or the buffs of earlier cases would go on compounding.
        Fresh();
        for (const auto& b : c.buffs) stats().AddBuff(b.name, b.target, b.multiplier, b.remainingTurns, "", false);
        EXPECT_EQ(stats().GetEffectiveDelta(c.delta), c.effective);
        // The modifier form must agree with the plain one for the same delta.
        EXPECT_EQ(stats().GetEffectiveDeltaForModifier({"Money", c.delta}), c.effective);
    }
}

TEST_F(StatManagerBuffsTest, ApplyModifiersBuffsEveryKeyThenModifies)
{
    // An Execution of 50 doubles work progress, which lets the test tell the buff's factor from
    // the ability's.
    stats().ForceSet(game::stat::EXECUTION, 50);
    stats().AddBuff("鸿运当头", BuffTarget::Increase, 2.0f, 5, "Buff_Fortune", true);
    // Money comes twice and is applied twice, each time with the buff: 50 becomes 100 and 1
    // becomes 2. The loss of health is untouched by an Increase buff.
    stats().ApplyModifiers({{"Money", 50}, {"WorkStatus", 5}, {"Health", -5}, {"Luck", 0}, {"Money", 1}});
    EXPECT_EQ(stats().Money(), 100 + 100 + 2);
    EXPECT_EQ(stats().WorkStatus(), 20);  // buff first (10), then the ability (x2)
    EXPECT_EQ(stats().Health(), 75);
    // The reported deltas include the buff but not the ability, so WorkStatus reports 10 while the
    // stat rises by 20. The zero change of Luck is not reported.
    EXPECT_THAT(changed, ElementsAre(Pair("Money", 100), Pair("WorkStatus", 10), Pair("Health", -5),
                                     Pair("Money", 2)));
    // These tips use the raw stat keys and name each key once, in order of first appearance, even
    // though Money was changed twice.
    EXPECT_THAT(stats().GetBuffTips(), ElementsAre("受【鸿运当头】影响，【Money】、【WorkStatus】效果×200%（剩余5回合）"));
}

TEST_F(StatManagerBuffsTest, BuffTipsListOnlyBuffsThatChangedAValue)
{
    stats().AddBuff("厄运退散", BuffTarget::Decrease, 0.2f, 5, "Buff_WardOff", true);
    stats().ApplyModifiers({{"Health", -1}});  // floored back to -1: unchanged
    EXPECT_EQ(stats().Health(), 79);
    EXPECT_THAT(stats().GetBuffTips(), IsEmpty());

    stats().ApplyModifiers({{"Health", -10}, {"Spirit", -5}});
    // One line per buff collects all the stats it altered. A Decrease buff gets the wording for
    // negative effects.
    EXPECT_THAT(stats().GetBuffTips(), ElementsAre("受【厄运退散】影响，【Health】、【Spirit】负面效果×20%（剩余5回合）"));

    stats().ApplyModifiers({{"Money", 5}});  // each apply starts a new list
    EXPECT_THAT(stats().GetBuffTips(), IsEmpty());
}

TEST_F(StatManagerBuffsTest, PreviewTipsUseDisplayNamesAndIgnoreFlooring)
{
    // A preview with nothing to say is nullopt, unlike GetBuffTips, which returns an empty list.
    EXPECT_EQ(stats().GetBuffTipsForModifiers({{"Money", 50}}), std::nullopt);  // no buff

    stats().AddBuff("鸿运当头", BuffTarget::Increase, 2.0f, 5, "Buff_Fortune", true);
    EXPECT_THAT(stats().GetBuffTipsForModifiers({{"Money", 50}, {"Health", 5}, {"Money", 3}}),
                Optional(ElementsAre("受【鸿运当头】影响，【金钱】、【健康】效果×200%（剩余5回合）")));
    // The fortune buff is active but scales gains only, so two losses leave nothing to preview.
    EXPECT_EQ(stats().GetBuffTipsForModifiers({{"Money", -50}, {"Health", -5}}), std::nullopt);
    EXPECT_EQ(stats().GetBuffTipsForModifiers({}), std::nullopt);

    stats().AddBuff("小辟邪", BuffTarget::Decrease, 0.2f, 3, "Buff_WardSmall", false);
    // Health -1 is listed although flooring leaves it at -1: the preview asks only whether the
    // buff applies. A key without a display name is shown as it is, and the zero change is
    // skipped. The fortune buff gives no line, as there is no gain here.
    EXPECT_THAT(stats().GetBuffTipsForModifiers({{"Health", -1}, {"NotAKey", -2}, {"Luck", 0}}),
                Optional(ElementsAre("受【小辟邪】影响，【健康】、【NotAKey】负面效果×20%（剩余3回合）")));
}

TEST_F(StatManagerBuffsTest, TipPercentRoundsHalvesToEven)
{
    // Both fractions are exact in a float, so 12.5 and 37.5 are true ties. They go to the even
    // neighbour, 12 and 38; rounding halves up would give 13 for the first.
    struct Case {
        float multiplier;
        const char* line;
    } const cases[] = {
        {0.125f, "受【b】影响，【金钱】效果×12%（剩余1回合）"},   // 12.5
        {0.375f, "受【b】影响，【金钱】效果×38%（剩余1回合）"},   // 37.5
        {1.5f, "受【b】影响，【金钱】效果×150%（剩余1回合）"},
    };
    for (const Case& c : cases) {
        Fresh();
        stats().AddBuff("b", BuffTarget::Both, c.multiplier, 1, "", false);
        EXPECT_THAT(stats().GetBuffTipsForModifiers({{"Money", 80}}), Optional(ElementsAre(c.line)));
    }
}

TEST_F(StatManagerBuffsTest, FortuneBuffReplacesTheFortuneBuffOnly)
{
    stats().AddBuff("鸿运当头", BuffTarget::Increase, 2.0f, 5, "Buff_Fortune", true);
    stats().AddBuff("加班", BuffTarget::Both, 1.5f, 2, "", false);
    stats().AddBuff("加班", BuffTarget::Both, 1.5f, 2, "", false);  // same name coexists
    // The last argument marks a fortune buff, of which there can be one at a time. The new one
    // pushes out 鸿运当头 despite the different name and direction, while ordinary buffs stay, even
    // two of the same name.
    stats().AddBuff("倒霉到家", BuffTarget::Decrease, 2.0f, 3, "Buff_VeryBad", true);
    EXPECT_THAT(Collect(stats().GetActiveBuffs(), &ActiveBuff::name), ElementsAre("加班", "加班", "倒霉到家"));
}

TEST_F(StatManagerBuffsTest, BuffLogLines)
{
    engine::LogCapture log;
    stats().AddBuff("鸿运当头", BuffTarget::Increase, 2.0f, 5, "Buff_Fortune", true);
    stats().AddBuff("厄运退散", BuffTarget::Decrease, 0.2f, 5, "Buff_WardOff", true);
    stats().AddBuff("加班", BuffTarget::Both, 1.5f, 1, "", false);
    stats().TickBuffs();
    // Replacing the first fortune buff writes no line of its own; only running out of turns does.
    // The tick takes 厄运退散 from 5 turns to 4, which is silent, and 加班 from 1 to 0, which is logged.
    EXPECT_THAT(log.Lines(), ElementsAre(::testing::Field(&engine::LogLine::text,
                                                          "StatManager: Buff + [鸿运当头] x2 Increase 5turns (fortune)"),
                                         ::testing::Field(&engine::LogLine::text,
                                                          "StatManager: Buff + [厄运退散] x0.2 Decrease 5turns (fortune)"),
                                         ::testing::Field(&engine::LogLine::text,
                                                          "StatManager: Buff + [加班] x1.5 Both 1turns"),
                                         ::testing::Field(&engine::LogLine::text, "StatManager: Buff expired [加班]")));
}

TEST_F(StatManagerBuffsTest, BuffScalesItsTurnsOfChoicesThenExpires)
{
    stats().AddBuff("小确幸", BuffTarget::Increase, 1.5f, 3, "Buff_SmallFortune", true);
    stats().AddBuff("短", BuffTarget::Increase, 1.0f, 1, "", false);
    engine::LogCapture log;
    std::vector<int> effective;
    for (int choice = 0; choice < 4; ++choice) {
        // The effect is read before the tick, as in play, so 3 turns cover three full choices: 4 *
        // 1.5 = 6 three times, then the plain 4. The second buff has a factor of 1 and changes no
        // number; it only shows that buffs expire independently.
        effective.push_back(stats().GetEffectiveDelta(4));
        stats().TickBuffs();
        if (choice == 0) {
            EXPECT_THAT(Collect(stats().GetActiveBuffs(), &ActiveBuff::name), ElementsAre("小确幸"));
        }
    }
    EXPECT_THAT(effective, ElementsAre(6, 6, 6, 4));
    EXPECT_THAT(stats().GetActiveBuffs(), IsEmpty());
    EXPECT_TRUE(log.Contains("StatManager: Buff expired [短]"));
    EXPECT_TRUE(log.Contains("StatManager: Buff expired [小确幸]"));
}

TEST_F(StatManagerBuffsTest, TipsOfAnExpiredBuffAreDropped)
{
    stats().AddBuff("短", BuffTarget::Increase, 2.0f, 1, "", false);
    stats().ApplyModifiers({{"Money", 5}});
    EXPECT_THAT(stats().GetBuffTips(), ElementsAre("受【短】影响，【Money】效果×200%（剩余1回合）"));
    // The tip goes with its buff, so no line about a buff that has ended remains to be shown.
    stats().TickBuffs();
    EXPECT_THAT(stats().GetBuffTips(), IsEmpty());
}

}  // namespace
