// Each simulated player answers as its name says: the romantic one courts, the spender buys
// while the balance allows, the careful one does neither (the quitter's notice is a whole-run
// test of the simulator).

#include <string>

#include <gtest/gtest.h>

#include "core/StatManager.h"
#include "engine/Scene.h"
#include "support/CaseName.h"
#include "tools/AnswerPolicy.h"

namespace {

using test::PrintTo;
using tools::Policy;

// Makes a choice with a fixed result text, so that two choices differ only in their stat changes
// and their relation; without the second argument the relation stays empty.
game::ChoiceOption Option(std::vector<game::StatModifier> mods, std::string npcRelation = {})
{
    game::ChoiceOption o;
    o.resultText = "好";
    o.statModifiers = std::move(mods);
    o.npcRelation = std::move(npcRelation);
    return o;
}

// The money is the balance set before the question is put. The achievement is kept apart from the
// two options because it belongs to the event, not to the choice.
struct StyleCase {
    const char* name;
    Policy policy;
    int money;
    game::ChoiceOption yes, no;
    std::string yesAchievement;
    bool choosesYes;
};

// Gives each case a fresh StatManager living in a scene of its own. The pointer is borrowed from
// that scene, which the fixture holds for the whole test.
class PlayStyle : public testing::TestWithParam<StyleCase> {
protected:
    PlayStyle()
    {
        // The name must match the one looked up on the next line, or Find has nothing to return a
        // component from.
        _scene.Load([](engine::Scene& s) { s.CreateObject("Managers").AddComponent<game::StatManager>(); });
        stats = _scene.Find("Managers")->GetComponent<game::StatManager>();
    }

    game::StatManager* stats = nullptr;

private:
    engine::Scene _scene{engine::Services{}};
};

TEST_P(PlayStyle, ChoosesAsItsStyleSays)
{
    const StyleCase& c = GetParam();
    // The balance has to be in place before ChooseYes, which reads it from the stats.
    stats->ForceSet("Money", c.money);
    game::EventData evt;
    evt.yesOption = c.yes;
    evt.noOption = c.no;
    evt.yesAchievement = c.yesAchievement;
    tools::AnswerPolicy policy(c.policy, 1);
    EXPECT_EQ(policy.ChooseYes(evt, *stats), c.choosesYes);
}

// COURT costs 5 Spirit and is marked as courting by its relation alone. The case
// RomanticTakesTheRomanceAtAnyCost has no relation at all, so there only the achievement can tip
// the answer to yes.
const game::ChoiceOption COURT = Option({{"Spirit", -5}}, "npc100:5");
const game::ChoiceOption WORK = Option({{"WorkProgress", 10}});
// Both spender balances could pay the 800: 5000 would leave 4200 and 2000 would leave 1200. The
// refusal at 2000 therefore comes from the cushion and not from a lack of money.
const game::ChoiceOption BUY = Option({{"Money", -800}});
const game::ChoiceOption LITTLE_WORK = Option({{"WorkProgress", 2}});

INSTANTIATE_TEST_SUITE_P(
    Styles, PlayStyle,
    testing::Values(StyleCase{"CarefulWorksRatherThanCourts", Policy::Careful, 1000, COURT, WORK, "", false},
                    StyleCase{"RomanticCourtsRatherThanWorks", Policy::Romantic, 1000, COURT, WORK, "", true},
                    StyleCase{"RomanticTakesTheRomanceAtAnyCost", Policy::Romantic, 1000, Option({{"Spirit", -3}}),
                              WORK, "Love_Malatang", true},
                    StyleCase{"CarefulKeepsItsMoney", Policy::Careful, 5000, BUY, LITTLE_WORK, "", false},
                    StyleCase{"SpenderBuysAboveItsCushion", Policy::Spender, 5000, BUY, LITTLE_WORK, "", true},
                    StyleCase{"SpenderKeepsItsCushion", Policy::Spender, 2000, BUY, LITTLE_WORK, "", false}),
    CaseName{});

}  // namespace
