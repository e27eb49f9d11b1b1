// Whole days driven through the screen seam, on the table tests/game/fixtures/core/day.csv.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreScene.h"
#include "core/PlayerAnswers.h"
#include "engine/Log.h"
#include "support/CaseName.h"

using ::testing::ElementsAre;

TEST(DayScenario, Workday)
{
    CoreScene world;
    RecordingScreen& screen = *world.screen;
    engine::LogCapture log;

    world.game->StartNewGame();
    EXPECT_THAT(screen.Take(), ElementsAre("ShowEvent wd_h_alarm800", "ShowCalendar first"));

    // Morning: alarm, commute, clocking in before 10:00, the first work event.
    world.Choose();
    EXPECT_EQ(world.Shown(), "commute");
    EXPECT_EQ(world.game->CurrentSite(), "在路上");
    world.Choose();
    EXPECT_EQ(world.Shown(), "punch_on_time");
    world.Choose();
    EXPECT_EQ(world.Shown(), "work_task_a");
    EXPECT_EQ(world.Clock(), "day 1 09:00");

    // Two hours of work pass 10:00: the stand-up missed meanwhile comes first.
    world.Choose();
    EXPECT_EQ(world.Shown(), "standup");
    EXPECT_TRUE(log.Contains("EventManager: MISSED standup at 10:00"));

    // 12:10 at the company: lunch, with a colleague met for the first time. The lunch waits
    // until the introduction closes.
    screen.Take();
    world.Choose();
    EXPECT_EQ(world.Clock(), "day 1 12:10");
    EXPECT_THAT(screen.Take(), ElementsAre("Introduce npc102"));
    EXPECT_EQ(world.game->CaptureSaveData().currentEventId, "");
    EXPECT_EQ(world.game->CaptureSaveData().resumeRequest, "lunch_canteen");
    world.npcs->MarkAsMet("npc102");
    world.events->ResumeAfterNpcIntro();
    EXPECT_EQ(world.Shown(), "lunch_canteen");

    // Lunch lifts the colleague's affinity across 20; the affinity event wants the player at
    // home and waits while the afternoon's work goes on.
    world.Choose();
    EXPECT_EQ(world.npcs->GetAffinity("npc102"), 25);
    EXPECT_EQ(world.Shown(), "work_task_a");
    EXPECT_TRUE(log.Contains("EventManager: 友好度事件 affinity_102_20 地点不匹配 (玩家:在公司 需要:在家)，延迟触发"));
    world.Choose();
    EXPECT_EQ(world.Shown(), "work_task_b");

    // Energy down to 20: a warning before the next event. Confirmed, it shows the warning
    // event; its choice names no next event, so the displaced work request resumes.
    screen.Take();
    world.Choose();
    EXPECT_EQ(world.stats->Spirit(), 20);
    EXPECT_THAT(screen.Take(), ElementsAre("ShowLowStatWarningBeforeEvent"));
    screen.warningConfirmed();
    EXPECT_EQ(world.Shown(), "warn_tired");

    // Still tired: the warning comes again, and cancelled it lets the chain go on.
    screen.Take();
    world.Choose();
    EXPECT_THAT(screen.Take(), ElementsAre("ShowLowStatWarningBeforeEvent"));
    screen.warningCancelled();
    EXPECT_EQ(world.Shown(), "tidy_desk");

    // A request for work at 19:05 ends the work day.
    world.Choose();
    EXPECT_EQ(world.Clock(), "day 1 19:05");
    EXPECT_EQ(world.Shown(), "off_work_time");
    screen.Take();
    world.Choose();
    EXPECT_THAT(screen.Take(), ElementsAre("StartWorkSummary 100"));

    // The work summary closes and asks for the settlement; the settlement's confirm goes on
    // to dinner (as the screens do it).
    game::answers::CloseWorkSummary(*world.events);
    EXPECT_THAT(screen.Take(), ElementsAre("ShowOffWorkSettlement"));
    game::answers::Settle(*world.game, *world.stats);
    EXPECT_EQ(world.Shown(), "dinner_home");
    EXPECT_EQ(world.game->CurrentSite(), "在家");

    // Home at last: the affinity event goes in front of the evening, which resumes after it.
    world.Choose();
    EXPECT_EQ(world.Shown(), "affinity_102_20");
    world.Choose();
    EXPECT_EQ(world.Shown(), "home_evening");

    // Past 23:00 the missed bedtime event waits behind the sleep check.
    screen.Take();
    world.Choose();
    EXPECT_EQ(world.Clock(), "day 1 23:15");
    EXPECT_THAT(screen.Take(), ElementsAre("ShowSleepCheckPrompt"));
    screen.sleepConfirmed();
    EXPECT_EQ(world.Shown(), "bedtime_thoughts");
    world.Choose();
    EXPECT_EQ(world.Shown(), "sleep_home");

    // The day ends: a day-end save, no second performance evaluation after the settlement,
    // and the summary.
    const int performance = world.stats->Performance();
    screen.Take();
    world.Choose();
    EXPECT_THAT(screen.Take(), ElementsAre("ShowDaySummary 1"));
    EXPECT_EQ(world.game->CurrentState(), game::GameState::DayTransition);
    EXPECT_EQ(world.stats->Performance(), performance);
    EXPECT_FALSE(world.game->SettlementDoneToday());
    const auto saved = world.saves->Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->saveState, 1);
    EXPECT_EQ(saved->currentEventId, "sleep_home");
}

TEST(DayScenario, WeekendMorning)
{
    CoreScene world;
    world.game->StartNewGame();
    world.time->SetTime(5, 23, 0, "");
    world.game->StartNextDay();
    EXPECT_EQ(world.Clock(), "day 6 08:00");
    EXPECT_EQ(world.Shown(), "Weekend01");
    world.Choose();
    EXPECT_EQ(world.screen->calls.back(), "ShowDaySummary 6");
}

// A vital stat that a choice takes to 0 ends the run inside the choice, once; the request
// that follows finds the run over, whatever it names (the day's end included), and no save
// is left.
TEST(DayScenario, VitalStatEndsTheRunInsideAChoice)
{
    for (const char* fatal : {"risky_stunt", "last_round"}) {
        SCOPED_TRACE(fatal);
        CoreScene world;
        world.game->StartNewGame();
        world.time->SetTime(12, 9, 0, "");
        world.screen->Take();

        world.game->OnChoiceYes(world.events->GetEventById(fatal));

        EXPECT_THAT(world.screen->Take(), ElementsAre("ShowGameOver Dead_Health 12"));
        EXPECT_EQ(world.game->CurrentState(), game::GameState::GameOver);
        EXPECT_THAT(world.Runs(), ElementsAre("12 Dead_Health", "12 LoveDefault"));
        EXPECT_FALSE(world.saves->HasSave());
        EXPECT_FALSE(world.prefs->HasKey(game::SaveManager::SAVE_KEY));
    }
}

using test::PrintTo;

struct WornDownCase {
    std::string name;
    std::string answered;
    bool settledToday;
};

class WornDownToZero : public ::testing::TestWithParam<WornDownCase> {};

// Ten hours of work wear Power from 20 to 0 without a notice, and the answer leads to the
// day's end or the work summary. The character is dead: the run ends there, with only its
// game-over panel, no save of it remains and the next-day button brings nothing back.
TEST_P(WornDownToZero, EndsTheRunBeforeTheDayEndWork)
{
    CoreScene world("dayend.csv");
    world.game->StartNewGame();
    world.time->SetTime(4, 9, 0, "");
    world.stats->ForceSet(game::stat::POWER, 20);
    world.game->SetSettlementDoneToday(GetParam().settledToday);
    world.screen->Take();

    world.game->OnChoiceYes(world.events->GetEventById(GetParam().answered));

    EXPECT_EQ(world.stats->Power(), 0);
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowGameOver Dead_Power 4"));
    EXPECT_THAT(world.Runs(), ElementsAre("4 Dead_Power", "4 LoveDefault"));
    EXPECT_FALSE(world.prefs->HasKey(game::SaveManager::SAVE_KEY));

    world.game->StartNextDay();
    EXPECT_EQ(world.game->CurrentState(), game::GameState::GameOver);
    EXPECT_THAT(world.screen->Take(), ::testing::IsEmpty());
    EXPECT_EQ(world.Clock(), "day 4 19:00");
    EXPECT_FALSE(world.prefs->HasKey(game::SaveManager::SAVE_KEY));
}

INSTANTIATE_TEST_SUITE_P(DayScenario, WornDownToZero,
                         ::testing::Values(WornDownCase{"DayEnd", "crunch_to_bed", false},
                                           WornDownCase{"DayEndAfterTheSettlement", "crunch_to_bed", true},
                                           WornDownCase{"WorkSummary", "crunch_to_summary", false}),
                         CaseName{});
