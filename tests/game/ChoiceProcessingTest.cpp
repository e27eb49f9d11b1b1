// Applying a choice: the yes choice's condition, the morning clean-up, buff ageing, affinity
// milestones, the chain around interrupting events, and the fortune draw.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreScene.h"
#include "engine/Log.h"
#include "support/CaseName.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using test::PrintTo;

// A run on resolve.csv at 10:00 in the company, lunch had; the events the scheduler announces
// are collected whatever the controller's state.
struct ChoiceWorld {
    ChoiceWorld()
    {
        world.game->StartNewGame();
        world.time->SetTime(1, 10, 0, "");
        world.game->SetCurrentSite("在公司");
        world.events->SetHadLunchToday(true);
        world.npcs->MarkAsMet("npc102");
        announced = world.events->OnEventReady.Connect([this](const game::EventPtr& e) { shown.push_back(e->eventId); });
    }

    void Choose(const std::string& id, bool yes = true) { world.events->ProcessChoice(world.events->GetEventById(id), yes); }
    std::vector<std::string> TakeShown() { return std::exchange(shown, {}); }

    CoreScene world{"resolve.csv"};
    std::vector<std::string> shown;
    engine::ScopedConnection announced;
};

}  // namespace

// A failed yes choice applies its failure changes and everything else of the choice alike.
TEST(ChoiceProcessing, FailedYesConditionStillSpendsTimeRelationAndAchievement)
{
    ChoiceWorld w;
    w.Choose("gamble");
    EXPECT_EQ(w.world.stats->Money(), 50);
    EXPECT_EQ(w.world.Clock(), "day 1 10:30");
    EXPECT_EQ(w.world.npcs->GetAffinity("npc105"), 15);
    EXPECT_TRUE(w.world.achievements->IsUnlocked("Other_Gamble"));
    EXPECT_EQ(w.world.stats->YesCount(), 1);
    EXPECT_THAT(w.TakeShown(), ElementsAre("commute"));

    w.world.stats->ForceSet(game::stat::MONEY, 1000);
    w.Choose("gamble");
    EXPECT_EQ(w.world.stats->Money(), 1500);
    EXPECT_THAT(w.TakeShown(), ElementsAre("commute"));
}

// Content reaches a romance ending through a yes choice's achievement; the first one stays.
TEST(ChoiceProcessing, LoveAchievementSetsTheRunsRomanceOnce)
{
    ChoiceWorld w;
    w.Choose("gamble");
    EXPECT_EQ(w.world.game->LoveEndingId(), "");

    w.Choose("confess", false);
    EXPECT_EQ(w.world.game->LoveEndingId(), "");

    w.Choose("confess");
    w.Choose("confess_again");
    EXPECT_EQ(w.world.game->LoveEndingId(), "Love_Npc102");
    EXPECT_TRUE(w.world.achievements->IsUnlocked("Love_Npc102"));
    EXPECT_TRUE(w.world.achievements->IsUnlocked("Love_Npc105"));
}

TEST(ChoiceProcessing, MorningAlarmClearsWorkLeftFromTheDayBefore)
{
    ChoiceWorld w;
    engine::LogCapture log;
    w.world.stats->ForceSet(game::stat::WORK_STATUS, 35);
    w.world.stats->ForceSet(game::stat::WORK_QUALITY, 20);

    w.Choose("wd_h_alarm800");

    EXPECT_TRUE(log.Contains("ProcessChoice: WorkProgress=35, 防残留清零 (alarm=wd_h_alarm800)"));
    EXPECT_TRUE(log.Contains("ProcessChoice: WorkQuality=20, 防残留清零 (alarm=wd_h_alarm800)"));
    EXPECT_EQ(w.world.stats->WorkProgress(), 0);
    EXPECT_EQ(w.world.stats->WorkQuality(), 0);
    EXPECT_EQ(w.world.events->GetFlag("woke"), "1");

    // The no choice leaves them.
    w.world.stats->ForceSet(game::stat::WORK_STATUS, 35);
    w.Choose("wd_h_alarm800", false);
    EXPECT_EQ(w.world.stats->WorkProgress(), 35);
}

TEST(ChoiceProcessing, AutoEventYesDoesNotAgeBuffs)
{
    ChoiceWorld w;
    w.world.stats->AddBuff("测试", game::BuffTarget::Increase, 2.0f, 3, "", false);
    const auto turns = [&] { return w.world.stats->GetActiveBuffs().front().remainingTurns; };

    w.Choose("auto_note");
    EXPECT_EQ(turns(), 3);
    w.Choose("auto_note", false);
    EXPECT_EQ(turns(), 2);
    w.Choose("idle");
    EXPECT_EQ(turns(), 1);
}

TEST(ChoiceProcessing, AffinityMilestonesFireOncePerRun)
{
    ChoiceWorld w;
    engine::LogCapture log;
    w.world.npcs->ForceSetAffinity("npc105", 35);

    w.Choose("chat_105");  // 35 -> 65 crosses 40 and 60
    EXPECT_EQ(w.world.npcs->GetAffinity("npc105"), 65);
    const std::set<std::string> fired{"npc105_40", "npc105_60"};
    EXPECT_EQ(w.world.events->GetTriggeredMilestones(), fired);

    w.Choose("chat_105", false);  // 55
    w.Choose("chat_105", false);  // 45
    w.world.npcs->ForceSetAffinity("npc105", 35);
    w.Choose("chat_105");  // 65 again
    EXPECT_EQ(w.world.events->GetTriggeredMilestones(), fired);

    // Both milestones wait, in order; the one that wants the player at home holds the other back.
    EXPECT_THAT(w.world.events->PendingAffinityEventIds(), ElementsAre("affinity_105_40", "affinity_105_60"));
    w.world.events->RequestNextEvent("idle");
    EXPECT_THAT(w.TakeShown(), ElementsAre("affinity_105_40"));
    w.Choose("affinity_105_40");
    EXPECT_TRUE(log.Contains("EventManager: 友好度事件 affinity_105_60 地点不匹配 (玩家:在公司 需要:在家)，延迟触发"));
    w.world.game->SetCurrentSite("在家");
    w.TakeShown();
    w.world.events->RequestNextEvent("idle");
    EXPECT_THAT(w.TakeShown(), ElementsAre("affinity_105_60"));
}

namespace {

struct CrossedTogetherCase {
    std::string name;
    std::string answered;
    std::vector<std::string> affinityEvents;  // in the order they come
};

class MilestonesCrossedTogether : public ::testing::TestWithParam<CrossedTogetherCase> {};

// Every milestone one change crosses comes, one after the other, before the day goes on.
TEST_P(MilestonesCrossedTogether, EachComesInTurn)
{
    const CrossedTogetherCase& c = GetParam();
    ChoiceWorld w;
    w.world.game->SetCurrentSite("在家");
    w.world.npcs->ForceSetAffinity("npc105", 35);
    w.world.npcs->MarkAsMet("npc101");

    w.Choose(c.answered);
    std::vector<std::string> affinityEvents;
    for (std::vector<std::string> shown = w.TakeShown(); shown.size() == 1 && shown[0].starts_with("affinity_");
         shown = w.TakeShown()) {
        affinityEvents.push_back(shown[0]);
        w.Choose(shown[0]);
    }
    EXPECT_EQ(affinityEvents, c.affinityEvents);
    EXPECT_THAT(w.world.events->PendingAffinityEventIds(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ChoiceProcessing, MilestonesCrossedTogether,
    ::testing::Values(CrossedTogetherCase{"OneColleagueTwoMilestones", "long_chat_105",
                                          {"affinity_105_40", "affinity_105_60"}},
                      CrossedTogetherCase{"TwoColleaguesInOneRelation", "team_dinner",
                                          {"affinity_101_20", "affinity_102_20"}}),
    CaseName{});

}  // namespace

TEST(ChoiceProcessing, BuffsScaleAffinityChanges)
{
    ChoiceWorld w;
    w.world.stats->AddBuff("鸿运当头", game::BuffTarget::Increase, 2.0f, 5, "", true);
    w.world.npcs->ForceSetAffinity("npc105", 0);
    w.Choose("gamble");  // npc105:5, doubled
    EXPECT_EQ(w.world.npcs->GetAffinity("npc105"), 10);
}

// On a buff's last turn the affinity change is scaled like the stat changes, as the preview
// shows them both; the buff ages after both.
TEST(ChoiceProcessing, BuffsLastTurnScalesTheAffinityChangeToo)
{
    CoreScene world;  // day.csv: lunch_canteen gives Power +30 and npc102 +15 in 50 minutes
    world.game->StartNewGame();
    world.npcs->MarkAsMet("npc102");
    world.stats->ForceSet(game::stat::POWER, 10);
    world.stats->AddBuff("小确幸", game::BuffTarget::Increase, 2.0f, 1, "", true);
    const int affinity = world.npcs->GetAffinity("npc102");

    world.events->ProcessChoice(world.events->GetEventById("lunch_canteen"), true);

    EXPECT_EQ(world.stats->Power(), 10 + 60 - 1);  // 50 minutes wear 1 off
    EXPECT_EQ(world.npcs->GetAffinity("npc102"), affinity + 30);
    EXPECT_THAT(world.stats->GetActiveBuffs(), IsEmpty());
}

TEST(ChoiceProcessing, MilestonesOfIdsOutsideTheCast)
{
    ChoiceWorld w;
    w.world.npcs->ModifyAffinity("boss", 25);
    w.world.npcs->ModifyAffinity("npcX", 25);
    const std::set<std::string> fired{"boss_20", "npcX_20"};
    EXPECT_EQ(w.world.events->GetTriggeredMilestones(), fired);

    w.world.events->LoadTriggeredMilestones({"npc101_80"});
    EXPECT_EQ(w.world.events->GetTriggeredMilestones(), std::set<std::string>{"npc101_80"});
}

// A warning event's choice without a next id resumes the request it displaced; with its own
// next id that is followed, and the next ordinary choice without one drops the displaced id.
TEST(ChoiceProcessing, InterruptingEventsAndTheDisplacedChain)
{
    ChoiceWorld w;
    RecordingScreen& screen = *w.world.screen;
    w.world.stats->ForceSet(game::stat::POWER, 15);

    w.world.events->RequestNextEvent("CAT:111");
    ASSERT_TRUE(screen.warningConfirmed);
    screen.warningConfirmed();
    EXPECT_THAT(w.TakeShown(), ElementsAre("warn_hungry"));

    w.Choose("warn_hungry");  // names "commute" and restores Power
    EXPECT_THAT(w.TakeShown(), ElementsAre("commute"));
    w.Choose("idle");  // ordinary, no next id: the displaced "CAT:111" is dropped
    w.Choose("affinity_102_20");
    EXPECT_THAT(w.TakeShown(), IsEmpty());
    EXPECT_EQ(screen.calls.back(), "ShowDaySummary 1");
}

// A warning or a milestone that falls due inside a story waits until the story has handed the
// day back to the chain the story displaced, instead of taking that chain over.
TEST(ChoiceProcessing, AStoryHandsTheDayBackWhateverFallsDueInsideIt)
{
    ChoiceWorld w;
    RecordingScreen& screen = *w.world.screen;
    w.world.npcs->ModifyAffinity("npc102", 60);  // the 20 and the 60 milestones, in turn
    w.world.events->RequestNextEvent("CAT:111");
    w.Choose("affinity_102_20");
    EXPECT_THAT(w.TakeShown(), ElementsAre("affinity_102_20", "affinity_102_60"));

    w.world.stats->ForceSet(game::stat::POWER, 15);
    w.Choose("affinity_102_60");  // names the story's next card
    EXPECT_FALSE(screen.warningConfirmed) << "no warning inside the story";
    EXPECT_THAT(w.TakeShown(), ElementsAre("affinity_102_s1"));

    w.Choose("affinity_102_s1");  // the story's end: the work chain comes back, the warning first
    ASSERT_TRUE(screen.warningCancelled);
    screen.warningCancelled();
    const std::vector<std::string> shown = w.TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].starts_with("work_task_")) << shown[0];
}

TEST(ChoiceProcessing, FortuneDrawAddsItsBuffAndNothingElse)
{
    ChoiceWorld w;
    w.world.random.PushValue(0.0f);

    const game::FortuneResult result = w.world.events->DoFortune(*w.world.events->GetEventById("fortune_shrine"));

    EXPECT_EQ(result.title, "鸿运当头");
    ASSERT_EQ(w.world.stats->GetActiveBuffs().size(), 1u);
    EXPECT_TRUE(w.world.stats->GetActiveBuffs().front().isFortune);
    EXPECT_EQ(w.world.events->GetFlag("prayed"), "1");
    EXPECT_EQ(w.world.Clock(), "day 1 10:30");
    EXPECT_EQ(w.world.stats->Power(), 49);  // one half hour of decay
    EXPECT_EQ(w.world.stats->YesCount() + w.world.stats->NoCount(), 0);
    EXPECT_THAT(w.TakeShown(), IsEmpty());
}
