// Choosing the next event: special ids, category picks, timed and missed events, the
// interruptions and the off-work sequence.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreScene.h"
#include "engine/Log.h"
#include "support/CaseName.h"

using ::testing::ElementsAre;

namespace {

// A run of the given table, on day 1 at the given time and site, lunch already had.
CoreScene& Playing(CoreScene& world, int hour, int minute, const std::string& site)
{
    // StartNewGame goes first because it opens day 1 by itself and looks for a morning event; the
    // time, site and flags set below then replace what it left.
    world.game->StartNewGame();
    world.time->SetTime(1, hour, minute, "");
    world.game->SetCurrentSite(site);
    // With this flag off, a request at the company around noon is answered by lunch_canteen
    // instead of what was asked for, so tests about lunch have to switch it back to false
    // themselves.
    world.events->SetHadLunchToday(true);
    // Without this, a request that leads to lunch_canteen would show the introduction of npc102
    // first, and the event itself would wait.
    world.npcs->MarkAsMet("npc102");
    // Take returns the recorded screen calls and empties the list, so the calls made while
    // starting the run can't be mistaken for the outcome of the request under test.
    world.screen->Take();
    return world;
}

const std::string DAY_ENDED = "ShowDaySummary 1";

// What the request led to: the event shown, or the screen call it made instead.
std::string Outcome(CoreScene& world)
{
    // Just the last call counts, so a request that makes several screen calls is judged by where
    // it ended. As Take also empties the list, two Outcome calls in a row report on separate
    // requests.
    const auto calls = world.screen->Take();
    return calls.empty() ? std::string("nothing") : calls.back();
}

}  // namespace

using test::PrintTo;

// Rows fill these fields by position, so a row that sets workProgress has to spell out sleep too,
// as in "80, 100". Moving a field changes the meaning of the rows.
struct ResolveCase {
    std::string name;
    std::string request;
    int hour;
    int minute;
    std::string site;
    std::string outcome;
    // 80 is well above the limit for "?SLEEP", where 20 still gives night_exhausted and 21 already
    // gives sleep_normal.
    int sleep = 80;
    int workProgress = 0;
    bool overtime = false;
};

class NextEvent : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(NextEvent, Resolves)
{
    const ResolveCase& c = GetParam();
    CoreScene world("resolve.csv");
    Playing(world, c.hour, c.minute, c.site);
    // Both stats are forced after Playing, because Playing starts a new run and the case's values
    // have to be the last ones written before the request.
    world.stats->ForceSet(game::stat::SLEEP, c.sleep);
    world.stats->ForceSet(game::stat::WORK_STATUS, c.workProgress);
    if (c.overtime) world.events->SetSkipOffWorkUntil2200();

    world.events->RequestNextEvent(c.request);

    EXPECT_EQ(Outcome(world), c.outcome);
}

// Many rows come in pairs on either side of a limit: 9:59 and 10:00 for punching in, 22:59 and
// 23:00 for category 109, sleep 20 and 21, work progress 99 and 100, overtime at 21:00 and 22:00.
// Change both rows of a pair when its limit moves. A request is a plain event id, a category after
// "CAT:" (spaces around the number are dropped), or a special id starting with "?" or "!". An
// empty request, an unknown id and an unknown category all end the day.
INSTANTIATE_TEST_SUITE_P(
    EventScheduler, NextEvent,
    ::testing::Values(
        ResolveCase{"PunchBeforeTen", "?PUNCH", 9, 59, "在路上", "ShowEvent punch_on_time"},
        ResolveCase{"PunchAtTen", "?PUNCH", 10, 0, "在路上", "ShowEvent punch_late"},
        ResolveCase{"SleepCategoryBefore23", "CAT:109", 22, 59, "在家", "ShowEvent sleep_normal"},
        ResolveCase{"SleepCategoryFrom23IsTheSleepCheck", "CAT:109", 23, 0, "在家", "ShowEvent sleep_home"},
        ResolveCase{"SleepCheckAtHome", "?SLEEP_CHECK", 21, 0, "在家", "ShowEvent sleep_home"},
        ResolveCase{"SleepCheckAtTheCompany", "?SLEEP_CHECK", 21, 0, "在公司", "ShowEvent stay_up_late"},
        ResolveCase{"SleepCheckElsewhere", "?SLEEP_CHECK", 21, 0, "在餐厅", "ShowEvent night_wanderer"},
        ResolveCase{"SleepExhausted", "?SLEEP", 22, 0, "在家", "ShowEvent night_exhausted", 20},
        ResolveCase{"SleepRested", "?SLEEP", 22, 0, "在家", "ShowEvent sleep_normal", 21},
        ResolveCase{"OvertimeWithWorkDone", "?OT", 20, 0, "在公司", "ShowEvent overtime_done", 80, 100},
        ResolveCase{"OvertimeWithWorkLeft", "?OT", 20, 0, "在公司", "ShowEvent work_task_a", 80, 99},
        ResolveCase{"QuitCheckDuringOvertime", "?QUIT_CHECK", 21, 0, "在公司", "ShowEvent work_task_a", 80, 0, true},
        ResolveCase{"QuitCheckAt22EndsOvertime", "?QUIT_CHECK", 22, 0, "在公司", "ShowOffWorkSettlement", 80, 0, true},
        ResolveCase{"Dinner", "?DINNER", 19, 30, "在公司", "ShowEvent dinner_home"},
        ResolveCase{"Fortune", "?FORTUNE", 15, 0, "在家", "ShowEvent fortune_shrine"},
        ResolveCase{"CategoryTrimmed", "CAT: 201 ", 15, 0, "在家", "ShowEvent home_evening"},
        ResolveCase{"PlainId", "commute", 15, 0, "在家", "ShowEvent commute"},
        ResolveCase{"UnknownIdEndsTheDay", "no_such_event", 15, 0, "在家", DAY_ENDED},
        ResolveCase{"UnknownCategoryEndsTheDay", "CAT:999", 15, 0, "在家", DAY_ENDED},
        ResolveCase{"EmptyEndsTheDay", "", 15, 0, "在公司", DAY_ENDED},
        ResolveCase{"DayEnd", "!DAY_END", 9, 0, "在公司", DAY_ENDED},
        ResolveCase{"WorkSummary", "!WORK_SUMMARY", 18, 0, "在公司", "StartWorkSummary 60", 80, 60},
        ResolveCase{"OffWork", "!OFF_WORK", 18, 0, "在公司", "ShowOffWorkSettlement"}),
    CaseName{});

// resolve.csv has no off_work_time, so a work request at 19:05 can't show that event and opens the
// settlement directly, leaving a warning in the log. The player stands in the park, which shows
// that this doesn't depend on being at the company.
TEST(EventScheduler, EveningWorkRequestWithoutTheOffWorkEventOpensTheSettlement)
{
    CoreScene world("resolve.csv");
    Playing(world, 19, 5, "在公园");
    engine::LogCapture log;

    world.events->RequestNextEvent("CAT:111");

    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowOffWorkSettlement"));
    EXPECT_TRUE(log.Contains("EventManager: 'off_work_time' 事件不存在，直接弹结算面板。建议在events.csv中添加。"));
    // While the settlement is open, requests stop before dispatching.
    world.events->RequestNextEvent("?DINNER");
    EXPECT_TRUE(world.screen->Take().empty());
    // The same "?DINNER" request is made before and after this call with nothing else changed, so
    // the settlement flag alone explains why the first shows nothing and the second shows
    // dinner_home.
    world.events->ClearSettlementActive();
    world.events->RequestNextEvent("?DINNER");
    EXPECT_EQ(world.Shown(), "dinner_home");
}

// Once the day is settled, neither work asked for in the evening nor the quit check opens a
// second settlement (which would rate the emptied work day 0): the evening goes on.
TEST(EventScheduler, ASettledDayIsNotSettledAgain)
{
    // The loop adds 30 minutes to the hour, so the rows run at 19:30, 20:30 and 22:30. Both
    // requests give dinner_home in the earlier rows and stay_up_late at 22:30.
    struct Case {
        const char* request;
        int hour;
        const char* outcome;
    } const cases[] = {
        {"CAT:111", 19, "ShowEvent dinner_home"},
        {"?QUIT_CHECK", 20, "ShowEvent dinner_home"},
        {"CAT:111", 22, "ShowEvent stay_up_late"},
        {"?QUIT_CHECK", 22, "ShowEvent stay_up_late"},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps the event shown and the flags set by one request from
        // influencing the next.
        CoreScene world("resolve.csv");
        Playing(world, c.hour, 30, "在公司");
        // This flag is what the test is about: with it unset, "CAT:111" at 19:05 opens the
        // settlement, as the test of the evening work request shows.
        world.game->SetSettlementDoneToday(true);
        world.events->RequestNextEvent(c.request);
        EXPECT_EQ(Outcome(world), c.outcome) << c.request << " at " << c.hour;
    }
}

// The default table does hold off_work_time, so the sequence begins with that event rather than
// with the settlement panel. Overtime isn't set here; with it, the quit check before 22:00 would
// lead to more work.
TEST(EventScheduler, QuitCheckBefore22StartsTheOffWorkSequence)
{
    CoreScene world;
    Playing(world, 9, 30, "在公司");  // before the stand-up, which would come first
    world.events->RequestNextEvent("?QUIT_CHECK");
    EXPECT_EQ(world.Shown(), "off_work_time");
}

// 19:30 at the company, lunch had, off_work_time on screen: the day's timed events are behind.
void EveningAtTheCompany(CoreScene& world, int day)
{
    world.time->SetTime(day, 19, 30, "");
    world.game->SetCurrentSite("在公司");
    world.events->SetHadLunchToday(true);
    // ResumeFromEvent has to follow SetTime, because it starts the window for missed timed events
    // at the current clock. Called earlier, it would leave the timed events before 19:30 inside
    // the window, and one of them could answer the next request.
    world.events->ResumeFromEvent("off_work_time");
    world.screen->Take();
}

// Choosing overtime in the settlement: the work it leads to is shown, and at 22:00 the quit
// check opens the settlement again.
TEST(EventScheduler, WorkAfterOvertimeLeadsOn)
{
    CoreScene world;
    Playing(world, 19, 30, "在公司");
    EveningAtTheCompany(world, 1);
    world.events->RequestNextEvent("!OFF_WORK");
    world.events->SetSkipOffWorkUntil2200();
    // The event is picked first and handed over as an object, so this step doesn't pass through a
    // request string as the later quit checks do.
    world.events->DispatchDirect(world.events->PickFromCategory("111", ""));
    ASSERT_EQ(Outcome(world), "ShowEvent work_task_a");

    world.game->OnChoiceYes(world.events->GetEventById("overtime_done"));  // to "?QUIT_CHECK"
    EXPECT_EQ(Outcome(world), "ShowEvent work_task_b");
    // Moving the clock to 22:00 is the one difference from the choice made above: the same
    // "?QUIT_CHECK" gave work at 19:30 and now opens the settlement, although overtime was chosen.
    world.time->SetTime(1, 22, 0, "");
    world.game->OnChoiceYes(world.events->GetEventById("overtime_done"));
    EXPECT_EQ(Outcome(world), "ShowOffWorkSettlement");
}

// Overtime belongs to its evening: the next evening's quit check ends the work day as usual.
TEST(EventScheduler, OvertimeEndsWithItsDay)
{
    CoreScene world;
    Playing(world, 19, 30, "在公司");
    world.events->SetSkipOffWorkUntil2200();
    // StartNextDay is the step under test, as it has to drop the overtime flag set on day 1. If
    // the flag survived, the quit check at 19:30 on day 2 would lead to another work event, as in
    // WorkAfterOvertimeLeadsOn.
    world.game->StartNextDay();
    EveningAtTheCompany(world, 2);

    world.game->OnChoiceYes(world.events->GetEventById("overtime_done"));  // to "?QUIT_CHECK"
    EXPECT_EQ(Outcome(world), "ShowEvent off_work_time");
}

TEST(EventScheduler, LunchComesOncePerDayAtTheCompany)
{
    CoreScene world("resolve.csv");
    Playing(world, 12, 10, "在公司");
    // Undoes the flag set by Playing, so at 12:10 lunch is still due. The first "CAT:111" then
    // gives lunch and sets the flag, and the identical second request gets through to the work
    // category.
    world.events->SetHadLunchToday(false);

    world.events->RequestNextEvent("CAT:111");
    EXPECT_EQ(world.Shown(), "lunch_canteen");
    EXPECT_TRUE(world.events->HadLunchToday());
    world.events->RequestNextEvent("CAT:111");
    EXPECT_EQ(world.Shown(), "work_task_a");
}

TEST(EventScheduler, EmptyRequestAfterLunchWithNothingDueEndsTheDay)
{
    CoreScene world;
    Playing(world, 15, 0, "在公司");
    world.events->RequestNextEvent("standup");  // moves the missed-timed window past 10:00
    world.screen->Take();
    world.events->RequestNextEvent("");
    EXPECT_THAT(world.screen->Take(), ElementsAre(DAY_ENDED));
}

// A vital stat at 0 ends the run before anything else is looked at.
TEST(EventScheduler, VitalCheckComesFirst)
{
    CoreScene world;
    Playing(world, 12, 30, "在公司");
    world.events->SetHadLunchToday(false);
    world.stats->ForceSet(game::stat::MONEY, 0);
    world.events->RequestNextEvent("commute");
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowGameOver Dead_Money 1"));
}

// The special ids come before the vital check; once the run is over they open nothing.
TEST(EventScheduler, RequestsAfterTheRunEndedShowNothing)
{
    CoreScene world;
    Playing(world, 15, 0, "在公司");
    world.game->Resign();
    world.screen->Take();
    for (const char* id : {"!DAY_END", "!WORK_SUMMARY", "!OFF_WORK", "?QUIT_CHECK", "commute"}) {
        world.events->RequestNextEvent(id);
        EXPECT_THAT(world.screen->Take(), ::testing::IsEmpty()) << id;
    }
    EXPECT_EQ(world.game->CurrentState(), game::GameState::GameOver);
    // Refused requests must not write a save either, or a finished run could be picked up again.
    EXPECT_FALSE(world.game->HasSave());
}

// A signed layoff is an ending of its own: no work summary, no settlement, no rating.
TEST(EventScheduler, SigningALayoffEndsTheRunWithItsOwnEnding)
{
    CoreScene world;
    Playing(world, 18, 50, "在公司");
    world.events->RequestNextEvent("!LAID_OFF");
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowGameOver Laid_Off 1"));
    EXPECT_EQ(world.game->CurrentState(), game::GameState::GameOver);
    EXPECT_FALSE(world.game->HasSave());
}

// Dispatching commute moves the player to its site, so the site tells whether the event was
// entered. While the panel is open it stays at home, which shows the drop happens before that
// change and not merely before the screen call.
TEST(EventScheduler, DispatchWhileAResultPanelIsOpenIsDropped)
{
    CoreScene world;
    Playing(world, 9, 0, "在家");
    world.events->SetResultPanelOpen(true);
    world.events->RequestNextEvent("commute");
    EXPECT_TRUE(world.screen->Take().empty());
    EXPECT_EQ(world.game->CurrentSite(), "在家");
    world.events->SetResultPanelOpen(false);
    world.events->RequestNextEvent("commute");
    EXPECT_EQ(world.game->CurrentSite(), "在路上");
}

TEST(EventScheduler, MorningEventMissingFromTheTable)
{
    CoreScene world("timed.csv");
    // The capture has to exist before StartNewGame, since the message is logged while the first
    // day opens.
    engine::LogCapture log;
    world.game->StartNewGame();
    EXPECT_TRUE(log.Contains("EventManager: StartNewDay 未找到事件 'wd_h_alarm800' (IsWeekend=false)"));
    EXPECT_EQ(world.screen->Count("ShowEvent wd_h_alarm800"), 0);
}

TEST(EventScheduler, CategoryPick)
{
    CoreScene world("resolve.csv");
    game::EventManager& events = *world.events;
    engine::LogCapture log;

    // Weights 1 and 3: the draw walks the running sum in table order.
    world.random.PushValue(0.25f);
    // The weights add up to 4, so 0.25 lands on exactly 1, which still belongs to pick_a, while
    // 0.26 gives 1.04 and passes on to pick_b. A draw of 1.0 gives 4, the very end of the sum, and
    // must still find the last event.
    EXPECT_EQ(events.PickFromCategory("777", "")->eventId, "pick_a");
    world.random.PushValue(0.26f);
    EXPECT_EQ(events.PickFromCategory("777", "")->eventId, "pick_b");
    world.random.PushValue(1.0f);
    EXPECT_EQ(events.PickFromCategory("777", "")->eventId, "pick_b");
    EXPECT_TRUE(log.Contains("EventManager: PickFromCategory(777) all 2 events failed condition, fallback to unfiltered"));

    // The excluded event is avoided unless it is all there is.
    EXPECT_EQ(events.PickFromCategory("777", "pick_a")->eventId, "pick_b");
    EXPECT_EQ(events.PickFromCategory("120", "lunch_canteen")->eventId, "lunch_canteen");
    // Conditions filter: energy decides between the work events.
    world.stats->ForceSet(game::stat::SPIRIT, 20);
    // Low spirit rules out the ordinary work events, which leaves tidy_desk.
    EXPECT_EQ(events.PickFromCategory("111", "")->eventId, "tidy_desk");
    // An unknown category gives null rather than an event, so callers have to check the result;
    // RequestNextEvent ends the day in that case.
    EXPECT_EQ(events.PickFromCategory("404", ""), nullptr);
}

// Three cards of one weight and the draw always at the start of the sum: a pick takes the
// first card it may. Without a recency rule that is the same card every time; with three
// days of it, the cards shown in the last three days wait while another is eligible, and
// when all three are recent the pick is among those shown longest ago.
TEST(EventScheduler, RecentCardsWaitTheirTurn)
{
    struct Case {
        int recentDays;
        std::vector<std::pair<int, std::string>> picks;  // game day, card
    } const cases[] = {
        {0, {{1, "recent_a"}, {1, "recent_a"}, {2, "recent_a"}, {5, "recent_a"}}},
        {3, {{1, "recent_a"}, {1, "recent_b"}, {2, "recent_c"}, {3, "recent_a"}, {4, "recent_b"}, {4, "recent_c"}}},
    };
    for (const Case& c : cases) {
        CoreScene world("resolve.csv");
        world.events->recentDays = c.recentDays;
        world.game->StartNewGame();
        for (const auto& [day, card] : c.picks) {
            world.time->SetTime(day, 9, 0, "");
            world.random.PushValue(0.0f);
            const game::EventPtr picked = world.events->PickFromCategory("778", "");
            ASSERT_NE(picked, nullptr);
            EXPECT_EQ(picked->eventId, card) << "recentDays " << c.recentDays << ", day " << day;
            world.events->DispatchDirect(picked);
        }
    }
}

// The missed-timed check takes one event per request, in table order.
TEST(EventScheduler, MissedTimedEventsComeOneByOne)
{
    CoreScene world("timed.csv");
    engine::LogCapture log;
    world.game->StartNewGame();
    // The jump to 10:30 passes 9:00 and 10:00 without their events being shown, which is what
    // makes them missed. Each empty request below then recovers one.
    world.time->SetTime(1, 10, 30, "");

    world.events->RequestNextEvent("");
    EXPECT_EQ(world.Shown(), "t_0900");
    EXPECT_TRUE(log.Contains("EventManager: MISSED t_0900 at 9:00"));
    world.events->RequestNextEvent("");
    EXPECT_EQ(world.Shown(), "t_1000");
    // The second event of 10:00 shares a minute already taken, and a chained event never
    // fires by time: the day ends.
    world.events->RequestNextEvent("");
    EXPECT_EQ(world.screen->calls.back(), DAY_ENDED);
}

TEST(EventScheduler, MissedTimedEventAtTheCurrentMinuteAndPastMidnight)
{
    CoreScene world("timed.csv");
    world.game->StartNewGame();
    world.time->SetTime(1, 23, 50, "");
    world.events->ResumeFromEvent("t_1000");  // the window starts at 23:50
    // 23:50 plus 15 minutes is 0:05 on the next day, so the window's end is a smaller time of day
    // than its start. t_0005 lies on the window's last minute, which therefore has to be included.
    world.time->AdvanceTime(15);              // day 2, 00:05

    world.events->RequestNextEvent("");
    EXPECT_EQ(world.Shown(), "t_0005");
}

struct LateMissedCase {
    std::string name;
    int fromHour;
    int toHour;
    std::string eventId;
};

class LateMissedEvent : public ::testing::TestWithParam<LateMissedCase> {};

TEST_P(LateMissedEvent, WaitsBehindTheSleepCheck)
{
    const LateMissedCase& c = GetParam();
    CoreScene world("timed.csv");
    world.game->StartNewGame();
    world.time->SetTime(1, c.fromHour, 30, "");
    // Starts the window at half past fromHour, so the 9:00 and 10:00 events are left out and the
    // late one is what remains, for example late_2300 between 22:30 and 23:10.
    world.events->ResumeFromEvent("t_1000");
    world.time->SetTime(1, c.toHour, 10, "");
    world.screen->Take();

    world.events->RequestNextEvent("");
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowSleepCheckPrompt"));
    // Calling the screen's callback stands for the player confirming the prompt; until then the
    // event has not been shown.
    world.screen->sleepConfirmed();
    EXPECT_EQ(world.Shown(), c.eventId);
}

// The two rows reach the prompt for different reasons: late_2300 is due after 22:00, while
// nap_sleepy is found at 21:10 and qualifies through the "sleep" in its id.
INSTANTIATE_TEST_SUITE_P(EventScheduler, LateMissedEvent,
                         ::testing::Values(LateMissedCase{"After22", 22, 23, "late_2300"},
                                           LateMissedCase{"SleepInItsId", 20, 21, "nap_sleepy"}),
                         CaseName{});

TEST(EventScheduler, LateMissedEventWithoutAScreenDispatchesNothing)
{
    CoreScene world("timed.csv", CoreScene::Screen::None);
    world.game->StartNewGame();
    world.time->SetTime(1, 22, 30, "");
    world.events->ResumeFromEvent("t_1000");
    world.time->SetTime(1, 23, 10, "");

    world.events->RequestNextEvent("");
    // With no screen there is nobody to confirm the prompt, so the event is kept as the save's
    // resume request and not lost.
    EXPECT_EQ(world.game->CaptureSaveData().resumeRequest, "late_2300");
    EXPECT_EQ(world.game->CurrentState(), game::GameState::Playing);
}

// A pending affinity event goes in front of the chain; without a next id the chain it resumes
// afterwards is the site's default.
struct DefaultChainCase {
    std::string name;
    std::string site;
    int hour;
    std::string outcome;
};

class DefaultChain : public ::testing::TestWithParam<DefaultChainCase> {};

TEST_P(DefaultChain, FollowsTheAffinityEvent)
{
    const DefaultChainCase& c = GetParam();
    CoreScene world("resolve.csv");
    Playing(world, c.hour, 0, c.site);
    world.npcs->ModifyAffinity("npc102", 15);  // 10 -> 25 crosses 20

    world.events->RequestNextEvent("");
    ASSERT_EQ(world.Shown(), "affinity_102_20");
    world.screen->Take();
    world.Choose();
    EXPECT_EQ(Outcome(world), c.outcome);
}

// The hours sit at the edges of the ranges: at home 6 and 22 give the evening event, 5 and 23 the
// sleep check; at the company 19 and 22 settle the day, 23 is too late for that, and 0 counts as
// working time. Noon gives lunch_canteen even though Playing has marked lunch as had.
INSTANTIATE_TEST_SUITE_P(
    EventScheduler, DefaultChain,
    ::testing::Values(DefaultChainCase{"CompanyAt23", "在公司", 23, "ShowEvent stay_up_late"},
                      DefaultChainCase{"CompanyAt22", "在公司", 22, "ShowOffWorkSettlement"},
                      DefaultChainCase{"CompanyAt19", "在公司", 19, "ShowOffWorkSettlement"},
                      DefaultChainCase{"CompanyAt12", "在公司", 12, "ShowEvent lunch_canteen"},
                      DefaultChainCase{"CompanyAt18", "在公司", 18, "ShowEvent work_task_a"},
                      DefaultChainCase{"CompanyAt0", "在公司", 0, "ShowEvent work_task_a"},
                      DefaultChainCase{"HomeAt6", "在家", 6, "ShowEvent home_evening"},
                      DefaultChainCase{"HomeAt22", "在家", 22, "ShowEvent home_evening"},
                      DefaultChainCase{"HomeAt5", "在家", 5, "ShowEvent sleep_home"},
                      DefaultChainCase{"HomeAt23", "在家", 23, "ShowEvent sleep_home"},
                      DefaultChainCase{"Elsewhere", "在路上", 10, DAY_ENDED}),
    CaseName{});

TEST(EventScheduler, AffinityEventWaitsForItsSiteAtEveryRequest)
{
    CoreScene world("resolve.csv");
    Playing(world, 10, 0, "在公司");
    engine::LogCapture log;
    world.npcs->ForceSetAffinity("npc105", 55);
    // 55 plus 10 is 65, which crosses 60 and makes affinity_105_60 pending. That event needs the
    // player at home, and the player is at the company.
    world.npcs->ModifyAffinity("npc105", 10);

    world.events->RequestNextEvent("commute");
    world.events->RequestNextEvent("dinner_home");
    EXPECT_EQ(world.Shown(), "dinner_home");
    EXPECT_TRUE(log.Contains("EventManager: 友好度事件 affinity_105_60 地点不匹配 (玩家:在公司 需要:在家)，延迟触发"));
    EXPECT_TRUE(log.Contains("EventManager: 友好度事件 affinity_105_60 地点不匹配 (玩家:在路上 需要:在家)，延迟触发"));

    // The earlier requests moved the player first onto the road and then, through dinner_home,
    // home. The pending event now fits the site and goes in front of commute, which follows once
    // the choice is made.
    world.events->RequestNextEvent("commute");
    EXPECT_EQ(world.Shown(), "affinity_105_60");
    world.Choose();
    EXPECT_EQ(world.Shown(), "commute");
}

// A timed card that fell due during a long card is not lost behind a milestone waiting for
// the next request: the milestone's restored chain skips the check for missed cards.
TEST(EventScheduler, MissedTimedEventComesBeforeAWaitingMilestone)
{
    CoreScene world("milestone_timed.csv");
    Playing(world, 16, 15, "在公司");
    world.events->RequestNextEvent("work_task_a");
    world.time->AdvanceTime(90);               // 17:45, past the 16:45 card
    world.npcs->ModifyAffinity("npc102", 15);  // 10 -> 25 crosses 20

    world.events->RequestNextEvent("work_task_a");
    EXPECT_EQ(world.Shown(), "t_1645");
    world.Choose();
    EXPECT_EQ(world.Shown(), "affinity_102_20");
}

// The introduction holds the event back only for a character of the cast, and only while
// something (the NPC panel) listens for first meetings.
TEST(EventScheduler, FirstMeetingHoldsTheEventUntilTheIntroductionCloses)
{
    CoreScene world("resolve.csv");
    Playing(world, 9, 0, "在家");
    // Clears the list of met characters, because Playing has already marked npc102 as met and no
    // introduction would appear.
    world.npcs->LoadMetNpcs(std::vector<std::string>{});

    world.events->RequestNextEvent("stranger");
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowEvent stranger"));

    world.events->RequestNextEvent("lunch_canteen");
    EXPECT_THAT(world.screen->Take(), ElementsAre("Introduce npc102"));
    world.npcs->MarkAsMet("npc102");
    world.events->ResumeAfterNpcIntro();
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowEvent lunch_canteen"));
    // The held event is released once; a second call finds nothing waiting and must not show it
    // again.
    world.events->ResumeAfterNpcIntro();
    EXPECT_TRUE(world.screen->Take().empty());

    CoreScene headless("resolve.csv", CoreScene::Screen::None);
    headless.game->StartNewGame();
    headless.events->RequestNextEvent("lunch_canteen");
    // Nothing listens for first meetings here, so holding the event would leave the run stuck. The
    // save data shows in place of a screen that it became the current event.
    EXPECT_EQ(headless.game->CaptureSaveData().currentEventId, "lunch_canteen");
}
