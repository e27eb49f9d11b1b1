// Each simulated player does what its name says: the romantic one courts, the spender buys
// while the balance allows, the quitter hands in the notice when life runs thin, and the
// careful one does none of these.

#include <array>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/StatManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "tools/AnswerPolicy.h"
#include "tools/SimulatedRun.h"

namespace {

using test::PrintTo;
using tools::Policy;

game::ChoiceOption Option(std::vector<game::StatModifier> mods, std::string npcRelation = {})
{
    game::ChoiceOption o;
    o.resultText = "好";
    o.statModifiers = std::move(mods);
    o.npcRelation = std::move(npcRelation);
    return o;
}

struct StyleCase {
    const char* name;
    Policy policy;
    int money;
    game::ChoiceOption yes, no;
    std::string yesAchievement;
    bool choosesYes;
};

class PlayStyle : public testing::TestWithParam<StyleCase> {
protected:
    PlayStyle()
    {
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
    stats->ForceSet("Money", c.money);
    game::EventData evt;
    evt.yesOption = c.yes;
    evt.noOption = c.no;
    evt.yesAchievement = c.yesAchievement;
    tools::AnswerPolicy policy(c.policy, 1);
    EXPECT_EQ(policy.ChooseYes(evt, *stats), c.choosesYes);
}

const game::ChoiceOption COURT = Option({{"Spirit", -5}}, "npc100:5");
const game::ChoiceOption WORK = Option({{"WorkProgress", 10}});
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

class QuietLog : public testing::Test {
protected:
    QuietLog() { engine::Log::SetMinimumLevel(engine::LogLevel::Error); }
    ~QuietLog() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }
};

using Quitter = QuietLog;

// Every day starts with a card that costs ¥30 and ends the day: from ¥100 the quitter leaves
// on the third morning (¥40 left), the careful player stays until the money runs out.
TEST_F(Quitter, ResignsWhenMoneyRunsLow)
{
    TempFolder folder("rd-quitter");
    std::filesystem::create_directories(folder / "tables");
    std::ofstream table(folder / "tables/events.csv", std::ios::binary);
    table << "header\n";
    for (const char* id : {"wd_h_alarm800", "Weekend01"}) {
        std::array<std::string, 48> f;
        f[1] = id;
        f[4] = "Chained";
        f[7] = "又一个早晨";
        f[11] = "起床";
        f[15] = "!DAY_END";
        f[22] = "-30";  // yesMoney
        std::string line;
        for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
        table << line << "\n";
    }
    table.close();
    tools::RunSettings settings;
    settings.content = folder.Path();
    settings.policy = Policy::Quitter;
    const tools::RunResult quitter = tools::PlayRun(settings, 3);
    EXPECT_EQ(quitter.ending, "Quit_7") << quitter.stuck;
    EXPECT_EQ(quitter.days, 3);
    ASSERT_EQ(quitter.dayRecords.size(), 3u);
    EXPECT_EQ(quitter.dayRecords.back().money, 40);
    EXPECT_TRUE(quitter.dayRecords.back().cards.empty());
    settings.policy = Policy::Careful;
    EXPECT_EQ(tools::PlayRun(settings, 3).ending, "Dead_Money");
}

}  // namespace
