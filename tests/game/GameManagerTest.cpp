// The game controller: new game, continue, save points, the day loop and the ends of a run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreScene.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "support/CaseName.h"

using ::testing::ElementsAre;
using game::GameState;

namespace {

// The raw text of the automatic save. It contains the save time, so a test that moves the clock
// and finds the same text knows that nothing was written in between.
std::string StoredSave(const CoreScene& world) { return world.prefs->GetString(game::SaveManager::SAVE_KEY); }

// Plays a weekend day to its end: the controller is then in the day transition.
void EndWeekendDay(CoreScene& world)
{
    world.game->StartNewGame();
    // Day 5 is set so that StartNextDay leads into day 6, whose first event ends the day after a
    // single choice.
    world.time->SetTime(5, 22, 0, "");
    world.game->StartNextDay();
    world.Choose();
    // ASSERT_EQ returns from the function it stands in, so this helper has to be void, and a
    // failure here leaves the helper but not the calling test.
    ASSERT_EQ(world.game->CurrentState(), GameState::DayTransition);
}

}  // namespace

TEST(GameManager, AddsTheManagersItMissesAndStartsInTheMenu)
{
    CoreScene world;
    EXPECT_NE(world.time, nullptr);
    EXPECT_NE(world.stats, nullptr);
    EXPECT_NE(world.saves, nullptr);
    EXPECT_NE(world.achievements, nullptr);
    EXPECT_EQ(world.game->gameUI, world.screen);
    EXPECT_EQ(world.game->CurrentState(), GameState::InMenu);
    // Entering the menu writes nothing; the automatic save first appears when a game is started.
    EXPECT_FALSE(world.game->HasSave());
}

TEST(GameManager, NewGameStartsDayOneAndSaves)
{
    CoreScene world;
    // Set before StartNewGame, which passes the salary on to the stats. Without this call a new
    // game pays 8000.
    world.game->SetMonthlySalary(12000);
    world.game->StartNewGame();

    EXPECT_EQ(world.game->CurrentState(), GameState::Playing);
    EXPECT_EQ(world.Clock(), "day 1 08:00");
    EXPECT_EQ(world.time->Weather(), "晴");
    EXPECT_EQ(world.stats->Salary(), 12000);
    // The test clock moves only when told to, so the start and save times can be compared tick for
    // tick.
    EXPECT_EQ(world.game->GameStartTimeTicks(), world.clock.UtcNowTicks());
    EXPECT_EQ(world.stats->DayStartSnapshot().Size(), 9u);
    // The event comes before the calendar. The word "first" marks the calendar of a new game;
    // StartNextDay asks for it without that word.
    EXPECT_THAT(world.screen->calls, ElementsAre("ShowEvent wd_h_alarm800", "ShowCalendar first"));
    EXPECT_EQ(world.screen->updateAllCount, 1);

    const auto saved = world.saves->Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentEventId, "wd_h_alarm800");
    // State 0 is a save made during play. A day-end save carries 1, and continuing that one leads
    // to the summary instead of an event.
    EXPECT_EQ(saved->saveState, 0);
    EXPECT_EQ(saved->gameStartTimeTicks, world.clock.UtcNowTicks());
    EXPECT_EQ(saved->saveTimeTicks, world.clock.UtcNowTicks());
}

// Each choice saves after the next event is on screen, so the save names that event.
TEST(GameManager, ChoiceSavesTheEventNowOnScreen)
{
    CoreScene world;
    world.game->StartNewGame();
    // Moves the clock on by a minute so that the save made by the choice differs in time from the
    // one StartNewGame wrote; otherwise the time check below would pass on the old save.
    world.clock.SetUtcNowTicks(world.clock.UtcNowTicks() + engine::DateTime::TICKS_PER_MINUTE);
    world.Choose();
    const auto saved = world.saves->Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentEventId, "commute");
    EXPECT_EQ(saved->currentHour * 60 + saved->currentMinute, 8 * 60 + 20);
    EXPECT_EQ(saved->saveTimeTicks, world.clock.UtcNowTicks());
    EXPECT_EQ(saved->flags.size(), 1u);
}

TEST(GameManager, ChoiceAfterTheDayEndedChangesNothing)
{
    CoreScene world;
    EndWeekendDay(world);
    const std::string before = StoredSave(world);
    const int yes = world.stats->YesCount();
    world.clock.SetUtcNowTicks(world.clock.UtcNowTicks() + engine::DateTime::TICKS_PER_HOUR);

    // Calls the controller directly, as a late click would. Outside play a choice must be ignored
    // completely: no yes counted, no time passed, no save over the day-end one.
    world.game->OnChoiceYes(world.events->GetEventById("commute"));

    EXPECT_EQ(StoredSave(world), before);
    EXPECT_EQ(world.stats->YesCount(), yes);
    EXPECT_EQ(world.Clock(), "day 6 09:00");
}

TEST(GameManager, NextDayRecoversAndStartsItsFirstEvent)
{
    CoreScene world;
    world.game->StartNewGame();
    // Recovery is capped at 100, so 95 ends at 100, while spirit has room and goes from 40 to 70.
    // The two starting values cover both the capped and the full gain.
    world.stats->ForceSet(game::stat::POWER, 95);
    world.stats->ForceSet(game::stat::SPIRIT, 40);
    world.stats->ForceSet(game::stat::WORK_STATUS, 80);
    world.stats->ForceSet(game::stat::WORK_QUALITY, 50);
    world.screen->Take();

    world.game->StartNextDay();

    EXPECT_EQ(world.Clock(), "day 2 08:00");
    EXPECT_EQ(world.stats->Power(), 100);
    EXPECT_EQ(world.stats->Spirit(), 70);
    EXPECT_EQ(world.stats->WorkStatus(), 0);
    EXPECT_EQ(world.stats->WorkQuality(), 0);
    EXPECT_EQ(world.stats->WorkDaySummary(), 40);  // the finished day's rating stays until work changes
    // The snapshot is taken after the overnight recovery, hence 100 and not 95. Taken earlier, it
    // would count the recovery as a change of the new day.
    EXPECT_EQ(*world.stats->DayStartSnapshot().Find("体力"), 100);
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowEvent wd_h_alarm800", "ShowCalendar"));
    // Starting the day also saves it, so quitting before the first choice does not fall back to
    // the day before.
    EXPECT_EQ(world.saves->Load()->currentDay, 2);
}

using test::PrintTo;

struct DayEvaluationCase {
    std::string name;
    int workStatus;
    int change;
};

class DayEvaluation : public ::testing::TestWithParam<DayEvaluationCase> {};

// The day-end save is written before the evaluation: continuing it does not apply it twice.
TEST_P(DayEvaluation, AdjustsPerformanceAfterTheDayEndSave)
{
    CoreScene world;
    world.game->StartNewGame();
    // Starts in the middle so that both the largest gain, 10, and the largest loss, 10, can be
    // read off without meeting a limit.
    world.stats->ForceSet(game::stat::PERFORMANCE, 50);
    world.stats->ForceSet(game::stat::WORK_STATUS, GetParam().workStatus);

    world.events->TriggerDayComplete();

    EXPECT_EQ(world.stats->Performance(), 50 + GetParam().change);
    // The save still has the value from before the evaluation. With work at 100, for example, the
    // running game shows 60 and the save 50.
    EXPECT_EQ(world.saves->Load()->performance, 50);
    EXPECT_EQ(world.saves->Load()->saveState, 1);
    EXPECT_EQ(world.game->CurrentState(), GameState::DayTransition);
    EXPECT_EQ(world.screen->calls.back(), "ShowDaySummary 1");
}

// The cases sit on both sides of each limit: 100 gives +10, 81 to 99 gives +3, 61 to 80 gives +1,
// 41 to 60 costs 2, and 40 or less costs 10. A limit moved by one changes at least one case.
INSTANTIATE_TEST_SUITE_P(GameManager, DayEvaluation,
                         ::testing::Values(DayEvaluationCase{"Complete", 100, 10}, DayEvaluationCase{"At99", 99, 3},
                                           DayEvaluationCase{"At81", 81, 3}, DayEvaluationCase{"At80", 80, 1},
                                           DayEvaluationCase{"At61", 61, 1}, DayEvaluationCase{"At60", 60, -2},
                                           DayEvaluationCase{"At41", 41, -2}, DayEvaluationCase{"At40", 40, -10},
                                           DayEvaluationCase{"Nothing", 0, -10}),
                         CaseName{});

struct NightCase {
    std::string name;
    int minutesAfterTen;  // from 22:00 of day 4 to the day's end
    bool continued;       // quit at the summary and continued
};

class NightEnd : public ::testing::TestWithParam<NightCase> {};

// However late the night runs, its summary names the day lived and the morning is the next
// date, never the one after it.
TEST_P(NightEnd, TheSummaryNamesTheDayLivedAndTheMorningIsTheNextDate)
{
    CoreScene world;
    world.game->StartNewGame();
    world.time->SetTime(4, 22, 0, "");
    world.time->AdvanceTime(GetParam().minutesAfterTen);
    world.events->TriggerDayComplete();
    if (GetParam().continued) {
        // Reopening drops the running objects, so the day lived must come back from the save. The
        // clock in it has already passed midnight and cannot tell that day by itself.
        world.Reopen();
        world.game->ContinueGame();
    }
    EXPECT_EQ(world.screen->calls.back(), "ShowDaySummary 4");
    world.game->StartNextDay();
    // The morning follows from the day lived, not from the clock. At 00:30 the clock is already on
    // day 5, and adding one to it would skip to day 6.
    EXPECT_EQ(world.Clock(), "day 5 08:00");
}

// Counted from 22:00, 60 minutes end at 23:00, 150 at 00:30 of day 5, and 599 at 07:59, one minute
// before the next morning begins.
INSTANTIATE_TEST_SUITE_P(GameManager, NightEnd,
                         ::testing::Values(NightCase{"BeforeMidnight", 60, false}, NightCase{"PastMidnight", 150, false},
                                           NightCase{"PastMidnightContinued", 150, true},
                                           NightCase{"AllNight", 9 * 60 + 59, false}),
                         CaseName{});

TEST(GameManager, DayEndAfterTheSettlementSkipsTheEvaluationOnce)
{
    CoreScene world;
    world.game->StartNewGame();
    world.game->SetSettlementDoneToday(true);
    world.events->TriggerDayComplete();
    EXPECT_EQ(world.stats->Performance(), 0);
    // The day end uses the flag up, so the skip holds for this day alone and the next day is
    // evaluated again.
    EXPECT_FALSE(world.game->SettlementDoneToday());
}

TEST(GameManager, OffWorkConfirmedEndsTheDayWithoutEvaluation)
{
    CoreScene world;
    world.game->StartNewGame();
    world.game->SetSettlementDoneToday(true);
    world.game->OnOffWorkConfirmed();
    EXPECT_EQ(world.game->CurrentState(), GameState::DayTransition);
    EXPECT_EQ(world.stats->Performance(), 0);
    // This way of ending the day leaves the flag set, while TriggerDayComplete clears it.
    EXPECT_TRUE(world.game->SettlementDoneToday());
    EXPECT_EQ(world.saves->Load()->saveState, 1);
    EXPECT_EQ(world.screen->calls.back(), "ShowDaySummary 1");
}

TEST(GameManager, ContinueWithoutSaveStartsANewGame)
{
    CoreScene world;
    world.game->ContinueGame();
    EXPECT_EQ(world.game->CurrentState(), GameState::Playing);
    EXPECT_EQ(world.Shown(), "wd_h_alarm800");
    EXPECT_TRUE(world.game->HasSave());
}

TEST(GameManager, ContinueResumesTheEventOnScreen)
{
    CoreScene world;
    world.game->StartNewGame();
    // Two choices lead from the alarm through "commute" to "punch_on_time", so the save is well
    // away from the opening state, with the time at 08:50 and the site at the company.
    world.Choose();
    world.Choose();
    const std::int64_t started = world.game->GameStartTimeTicks();
    const std::string saved = StoredSave(world);

    // A day passes outside the game. If continuing took the start time from the clock or wrote a
    // save, the comparisons below would show it.
    world.clock.SetUtcNowTicks(world.clock.UtcNowTicks() + engine::DateTime::TICKS_PER_DAY);
    world.Reopen();
    engine::LogCapture log;
    world.game->ContinueGame();

    // Only the saved event is shown. The calendar belongs to the start of a day and must not
    // return in the middle of one.
    EXPECT_THAT(world.screen->calls, ElementsAre("ShowEvent punch_on_time"));
    EXPECT_TRUE(log.Contains("EventManager: ResumeFromEvent punch_on_time"));
    EXPECT_EQ(world.game->CurrentState(), GameState::Playing);
    EXPECT_EQ(world.game->GameStartTimeTicks(), started);
    EXPECT_EQ(world.Clock(), "day 1 08:50");
    EXPECT_EQ(world.game->CurrentSite(), "在公司");
    EXPECT_EQ(world.screen->updateAllCount, 1);
    EXPECT_EQ(StoredSave(world), saved);  // continuing writes no save
}

TEST(GameManager, ContinueADayEndSaveShowsTheSummaryAndNoEvent)
{
    CoreScene world;
    EndWeekendDay(world);
    const std::string saved = StoredSave(world);
    world.Reopen();

    world.game->ContinueGame();

    // No event is shown and the day is not played again; the summary waits for StartNextDay, which
    // then moves from day 6 to day 7.
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowDaySummary 6"));
    EXPECT_EQ(world.game->CurrentState(), GameState::DayTransition);
    EXPECT_EQ(StoredSave(world), saved);  // continuing writes no save
    world.game->StartNextDay();
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowEvent Weekend01", "ShowCalendar"));
    EXPECT_EQ(world.Clock(), "day 7 08:00");
}

struct RemovedCardCase {
    std::string name;
    std::string site;
    int hour;
    int minute;
    std::string chain;  // the request the day goes on with
    std::string next;   // and the card it brings
    std::string held;   // the gone request the save holds back instead of a card
};

class RemovedCard : public ::testing::TestWithParam<RemovedCardCase> {};

// The card a save sat on, or the request it held back, has left the table: the day goes on
// with that site's next request, and the log names what is gone.
TEST_P(RemovedCard, ContinueGoesOnWithTheDaysNextRequest)
{
    const RemovedCardCase& c = GetParam();
    CoreScene world;
    world.game->StartNewGame();
    // Takes a real save and changes only what the case needs, so the remaining fields keep values
    // the game itself wrote.
    game::SaveData data = *world.saves->Load();
    // A save names either the card on screen or a request held back, so one of the two fields is
    // always empty in these cases.
    data.currentEventId = c.held.empty() ? "removed_event" : "";
    data.resumeRequest = c.held;
    data.currentHour = c.hour;
    data.currentMinute = c.minute;
    data.currentSite = c.site;
    // The character counts as met and lunch as had, so neither an introduction nor a lunch card
    // can get in front of the expected one.
    data.npcMetList = {"npc102"};
    data.hadLunchToday = true;
    // A start time of 0 stands for a save without one: continuing then takes the current time. The
    // clock is moved on an hour below, so that time cannot be confused with the original start.
    data.gameStartTimeTicks = 0;
    world.saves->Save(data);
    world.clock.SetUtcNowTicks(world.clock.UtcNowTicks() + engine::DateTime::TICKS_PER_HOUR);
    world.Reopen();
    engine::LogCapture log;

    world.game->ContinueGame();

    const std::string resume = c.held.empty() ? "ResumeFromEvent" : "ResumeWithRequest";
    // One of the two ids is empty, so joining them gives just the one that is gone.
    EXPECT_TRUE(log.Contains("EventManager: " + resume + " fallback, id=" + data.currentEventId + c.held +
                             ", continuing with " + c.chain));
    EXPECT_THAT(world.screen->calls, ElementsAre("ShowEvent " + c.next));
    EXPECT_EQ(world.game->CurrentState(), game::GameState::Playing);
    EXPECT_EQ(world.game->GameStartTimeTicks(), world.clock.UtcNowTicks());
}

// Home by day and the road in the evening go on with "CAT:201", the company at 23:30 with the
// sleep check. A held request counts as gone in any of its forms: a plain id, a category without
// events or an unknown special id.
INSTANTIATE_TEST_SUITE_P(GameManager, RemovedCard,
                         ::testing::Values(RemovedCardCase{"AtHome", "在家", 10, 0, "CAT:201", "home_evening", ""},
                                           RemovedCardCase{"AtWorkAtNight", "在公司", 23, 30, "?SLEEP_CHECK",
                                                           "stay_up_late", ""},
                                           RemovedCardCase{"OnTheRoad", "在路上", 18, 30, "CAT:201", "home_evening", ""},
                                           RemovedCardCase{"HeldCardAtHome", "在家", 10, 0, "CAT:201", "home_evening",
                                                           "removed_event"},
                                           RemovedCardCase{"HeldCategoryAtNight", "在公司", 23, 30, "?SLEEP_CHECK",
                                                           "stay_up_late", "CAT:999"},
                                           RemovedCardCase{"HeldUnknownSpecialId", "在路上", 18, 30, "CAT:201",
                                                           "home_evening", "?NAP"}),
                         CaseName{});

// A save whose character is already dead is dropped: the scene is loaded anew and a new game
// starts from the values at creation, then the notice tells the player.
TEST(GameManager, ContinueADeadCharacterStartsOverOnAFreshScene)
{
    CoreScene world;
    world.game->StartNewGame();
    // Each field changed here differs from its value in a new game, such as money 5000 against 100
    // or salary 15000 against 8000, so anything left over from the dead run shows up in the checks
    // below. Health 0 is what makes the character dead.
    game::SaveData data = *world.saves->Load();
    data.currentDay = 40;
    data.health = 0;
    data.money = 5000;
    data.monthlySalary = 15000;
    data.currentSite = "在公园";
    data.npcMetList = {"npc102"};
    data.hadLunchToday = true;
    world.saves->Save(data);
    world.Reopen();

    world.game->ContinueGame();
    // The save is gone before the reload happens, so the dead state cannot be continued a second
    // time.
    EXPECT_FALSE(world.game->HasSave());
    EXPECT_TRUE(world.scene->reloadRequested());
    world.Frame();  // the reload
    EXPECT_EQ(world.game->CurrentState(), GameState::InMenu);
    // The reload ends in the menu. Within two more frames the new game has started and the notice
    // has been shown, in that order, so the notice lies over a running game.
    world.Frame();
    world.Frame();

    EXPECT_THAT(world.screen->calls,
                ElementsAre("ShowEvent wd_h_alarm800", "ShowCalendar first", "ShowSaveCorruptedNotice"));
    EXPECT_EQ(world.game->CurrentState(), GameState::Playing);
    EXPECT_EQ(world.Clock(), "day 1 08:00");
    EXPECT_EQ(world.stats->Health(), 80);
    EXPECT_EQ(world.stats->Money(), 100);
    EXPECT_EQ(world.stats->Salary(), 8000);
    EXPECT_EQ(world.game->MonthlySalary(), 8000);
    EXPECT_EQ(world.game->CurrentSite(), "在家");
    EXPECT_TRUE(world.npcs->MetNpcs().empty());
    EXPECT_EQ(world.saves->Load()->currentDay, 1);
    // The key carries the wish to restart across the reload, which the scene's own objects do not
    // survive. It has to be removed once used, or a later load would start a new game from the
    // menu by itself.
    EXPECT_FALSE(world.prefs->HasKey(game::GameManager::RESTART_AFTER_RELOAD_KEY));

    // Further frames must not bring the notice back.
    for (int i = 0; i < 3; ++i) world.Frame();
    EXPECT_EQ(world.screen->Count("ShowSaveCorruptedNotice"), 1);
}

struct EndingCase {
    std::string name;
    std::string reason;
    int day;
    std::string endingId;
};

class RunEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(RunEnding, MapsTheReasonToItsEndingAndRecordsTwoRuns)
{
    const EndingCase& c = GetParam();
    CoreScene world;
    world.game->StartNewGame();
    world.time->SetTime(c.day, 15, 0, "");

    world.game->TriggerGameOver(c.reason);

    // A finished run leaves two records with the same day: its ending and its romance ending,
    // which is the default because none was set here.
    EXPECT_THAT(world.Runs(),
                ElementsAre(fmt::format("{} {}", c.day, c.endingId), fmt::format("{} LoveDefault", c.day)));
    EXPECT_EQ(world.screen->calls.back(), fmt::format("ShowGameOver {} {}", c.endingId, c.day));
}

// Each band of days is tested at its first and last day: 7 still gives Fired_Week1 and 8 gives
// Fired_Week2. A low rating uses the same bands as being fired, so day 3 gives Fired_Week1. The
// four stats map to a Dead_ id, while "Promotion" and "Quit_30" come out as they went in.
INSTANTIATE_TEST_SUITE_P(
    GameManager, RunEnding,
    ::testing::Values(
        EndingCase{"FiredDay1", "Fired", 1, "Fired_Day1"}, EndingCase{"FiredDay2", "Fired", 2, "Fired_Week1"},
        EndingCase{"FiredDay7", "Fired", 7, "Fired_Week1"}, EndingCase{"FiredDay8", "Fired", 8, "Fired_Week2"},
        EndingCase{"FiredDay14", "Fired", 14, "Fired_Week2"}, EndingCase{"FiredDay15", "Fired", 15, "Fired_Week3"},
        EndingCase{"FiredDay21", "Fired", 21, "Fired_Week3"}, EndingCase{"FiredDay22", "Fired", 22, "Fired_Month1"},
        EndingCase{"FiredDay30", "Fired", 30, "Fired_Month1"}, EndingCase{"FiredDay31", "Fired", 31, "Fired_Month2"},
        EndingCase{"FiredDay60", "Fired", 60, "Fired_Month2"}, EndingCase{"FiredDay61", "Fired", 61, "Fired_Month3"},
        EndingCase{"FiredDay90", "Fired", 90, "Fired_Month3"}, EndingCase{"FiredDay91", "Fired", 91, "Fired_HalfYear"},
        EndingCase{"FiredDay180", "Fired", 180, "Fired_HalfYear"}, EndingCase{"FiredDay181", "Fired", 181, "Fired_Year"},
        EndingCase{"FiredDay365", "Fired", 365, "Fired_Year"}, EndingCase{"FiredDay366", "Fired", 366, "Fired_YearPlus"},
        EndingCase{"LowRatingDay3", "WorkDaySummary", 3, "Fired_Week1"},
        EndingCase{"Power", "Power", 4, "Dead_Power"}, EndingCase{"Health", "Health", 4, "Dead_Health"},
        EndingCase{"Spirit", "Spirit", 4, "Dead_Spirit"}, EndingCase{"Money", "Money", 4, "Dead_Money"},
        EndingCase{"Promotion", "Promotion", 330, "Promotion"}, EndingCase{"Resignation", "Quit_30", 25, "Quit_30"}),
    CaseName{});

TEST(GameManager, ResignEndingIdsByDay)
{
    // The number in an id is the last day it covers, so 7 gives Quit_7 and 8 gives Quit_14. Beyond
    // 5000 there is no upper limit, and the id ends in "p". These limits are not those of being
    // fired: here a band ends at day 360, there at 365.
    const std::vector<std::pair<int, std::string>> table = {
        {1, "Quit_7"},        {7, "Quit_7"},       {8, "Quit_14"},      {14, "Quit_14"},     {15, "Quit_21"},
        {21, "Quit_21"},      {22, "Quit_30"},     {30, "Quit_30"},     {31, "Quit_60"},     {60, "Quit_60"},
        {61, "Quit_90"},      {90, "Quit_90"},     {91, "Quit_180"},    {180, "Quit_180"},   {181, "Quit_360"},
        {360, "Quit_360"},    {361, "Quit_720"},   {720, "Quit_720"},   {721, "Quit_1200"},  {1200, "Quit_1200"},
        {1201, "Quit_2000"},  {2000, "Quit_2000"}, {2001, "Quit_5000"}, {5000, "Quit_5000"}, {5001, "Quit_5000p"},
    };
    for (const auto& [days, id] : table) EXPECT_EQ(game::GameManager::GetResignEndingId(days), id) << days;
}

TEST(GameManager, ResignsOnlyWhilePlaying)
{
    CoreScene world;
    // In the menu there is no run to end, so the state stays and nothing enters the history.
    world.game->Resign();
    EXPECT_EQ(world.game->CurrentState(), GameState::InMenu);
    EXPECT_TRUE(world.achievements->RunHistory().empty());

    world.game->StartNewGame();
    // Day 361 is the first one past the Quit_360 band, so the recorded ending is Quit_720.
    world.time->SetTime(361, 9, 0, "");
    world.game->Resign();
    EXPECT_THAT(world.Runs(), ElementsAre("361 Quit_720", "361 LoveDefault"));
}

TEST(GameManager, RunEndsOnceDeletingOnlyTheAutomaticSave)
{
    CoreScene world;
    world.game->StartNewGame();
    // Fills a slot of the player's own, to show below that the end of the run deletes the
    // automatic save and leaves the slots alone.
    world.saves->SaveSlot(1, world.game->CaptureSaveData(), world.game->GameStartTimeTicks());
    world.game->SetLoveEnding("Love_npc105");

    world.game->TriggerGameOver("Health");
    // The first reason decides. This call and the three after it each try to move an ended run on,
    // and none may add a record, show a summary or write a new save.
    world.game->TriggerGameOver("Money");
    world.Choose();
    world.events->TriggerDayComplete();
    world.game->OnOffWorkConfirmed();

    EXPECT_THAT(world.Runs(), ElementsAre("1 Dead_Health", "1 Love_npc105"));
    EXPECT_EQ(world.screen->Count("ShowGameOver Dead_Health 1"), 1);
    EXPECT_EQ(world.screen->Count("ShowDaySummary 1"), 0);
    EXPECT_EQ(world.game->CurrentState(), GameState::GameOver);
    EXPECT_FALSE(world.game->HasSave());
    EXPECT_TRUE(world.saves->HasSlot(1));
}

TEST(GameManager, RunWithoutRomanceEndsWithTheDefault)
{
    CoreScene world;
    world.game->StartNewGame();
    world.game->TriggerGameOver("Spirit");
    // The default is kept as the run's romance ending as well, so the getter agrees with the
    // second record in the history.
    EXPECT_EQ(world.game->LoveEndingId(), "LoveDefault");
}

TEST(GameManager, RomanceEndingIsSetOnce)
{
    CoreScene world;
    engine::LogCapture log;
    world.game->SetLoveEnding("Love_npc105");
    // The first romance wins: a later one is logged and ignored, not stored over it.
    world.game->SetLoveEnding("Love_npc110");
    EXPECT_EQ(world.game->LoveEndingId(), "Love_npc105");
    EXPECT_TRUE(log.Contains("[LoveEnding] Set: Love_npc105"));
    EXPECT_TRUE(log.Contains("[LoveEnding] Already set to Love_npc105, ignoring Love_npc110"));
}

TEST(GameManager, UnlocksAchievementsWithTheCurrentDay)
{
    CoreScene world;
    world.game->StartNewGame();
    world.time->SetTime(9, 8, 0, "");
    world.game->UnlockAchievement("Salary_Good");
    // A repeated unlock adds no second record, so the size checked below stays 1.
    world.game->UnlockAchievement("Salary_Good");
    ASSERT_TRUE(world.achievements->GetAchievementRecord("Salary_Good"));
    EXPECT_EQ(world.achievements->GetAchievementRecord("Salary_Good")->surviveDay, 9);
    EXPECT_EQ(world.achievements->AchievementRecords().size(), 1u);
}

// The attempts counter counts finished runs: one each, whatever the run unlocked on the way
// and although the history keeps two records of it.
TEST(GameManager, AttemptsCounterCountsEachFinishedRunOnce)
{
    CoreScene world;
    world.game->StartNewGame();
    world.game->UnlockAchievement("Salary_Good");
    world.game->TriggerGameOver("Health");
    EXPECT_EQ(world.achievements->PlayCount(), 1);
    EXPECT_EQ(world.Runs().size(), 2u);

    // The counter and the history outlive the scene: after reopening they go on from 1 run and 2
    // records to 2 runs and 4 records.
    world.Reopen();
    world.game->StartNewGame();
    world.game->Resign();
    EXPECT_EQ(world.achievements->PlayCount(), 2);
    EXPECT_EQ(world.Runs().size(), 4u);
}

// Without a screen the run goes on; only what needs a screen waits.
TEST(GameManager, RunsWithoutAScreen)
{
    CoreScene world("day.csv", CoreScene::Screen::None);
    world.game->StartNewGame();
    for (const char* id : {"wd_h_alarm800", "commute", "punch_on_time"}) {
        // With no screen to ask, the current event is read from the data a save would hold. Each
        // pass checks the event first and then answers it, which brings up the next id in the
        // list.
        ASSERT_EQ(world.game->CaptureSaveData().currentEventId, id);
        world.game->OnChoiceYes(world.events->GetEventById(id));
    }
    EXPECT_EQ(world.game->CaptureSaveData().currentEventId, "work_task_a");
    // The stored save names the same event as the running game, so saving after a choice does not
    // depend on a screen either.
    EXPECT_EQ(world.saves->Load()->currentEventId, "work_task_a");
}
