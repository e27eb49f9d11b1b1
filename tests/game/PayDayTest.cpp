// The monthly pay day: grades, raises, firing and promotion, the rent, and the salary event.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreScene.h"
#include "engine/Log.h"
#include "support/CaseName.h"

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using test::PrintTo;

// The state a month's review starts from. The counts are those before the review, so
// excellentCount = 2 makes an excellent month the third. Designated initializers must follow the
// order of these fields.
struct Review {
    int performance = 0;
    int warnings = 0;
    int qualifyCount = 0;
    int excellentCount = 0;
    int monthlySalary = 8000;
    int rent = game::FIRST_RENT;
};

// A run on the last day before the first pay day (day 31 is 2026-09-02), in the given state.
void PrepareReview(CoreScene& world, const Review& r)
{
    // Set ahead of the new game, which keeps it: the cases that start at 10000 are paid 10000. The
    // warnings and counts go in after the start, so they belong to the new run.
    world.game->SetMonthlySalary(r.monthlySalary);
    world.game->StartNewGame();
    world.game->SetWarnings(r.warnings);
    world.game->SetQualifyCount(r.qualifyCount);
    world.game->SetExcellentCount(r.excellentCount);
    world.stats->ForceSet(game::stat::PERFORMANCE, r.performance);
    world.stats->ForceSet(game::stat::RENT, r.rent);
    world.time->SetTime(30, 22, 0, "");
    // Empties the record of screen calls, so that the next Take() lists only what the review
    // itself shows.
    world.screen->Take();
}

// One row of the review table. A row with an endingId checks only the ending, and its pay, bonus,
// warnings and salary are not read. An empty raiseLine means that the text must not mention a
// raise.
struct ReviewCase {
    std::string name;
    Review before;
    std::string endingId;  // empty: the month is paid
    int pay = 0;
    int bonus = 0;
    int warnings = 0;
    int monthlySalary = 8000;
    std::string raiseLine;
};

// The instantiated rows run under the suite name GameManager/PayDay, so they do not clash with the
// plain TEST(PayDay, ...) cases below, which use no fixture.
class PayDay : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(PayDay, ReviewsTheMonth)
{
    const ReviewCase& c = GetParam();
    CoreScene world;
    PrepareReview(world, c.before);
    const int money = world.stats->Money();

    world.game->StartNextDay();

    if (!c.endingId.empty()) {
        EXPECT_EQ(world.game->CurrentState(), game::GameState::GameOver);
        EXPECT_EQ(world.achievements->RunHistory().front().e, c.endingId);
        // A run that ends is neither paid nor charged rent, and its save is gone.
        EXPECT_EQ(world.stats->Money(), money);
        EXPECT_EQ(world.screen->Count("ShowEvent salary_result"), 0);
        EXPECT_FALSE(world.game->HasSave());
        return;
    }
    // For a poor month on the first rent this is 4000 + 0 - 3200, a gain of 800.
    EXPECT_EQ(world.stats->Money(), money + c.pay + c.bonus - c.before.rent);
    EXPECT_EQ(world.stats->Performance(), 0);
    EXPECT_EQ(world.game->Warnings(), c.warnings);
    // The raised salary is already in place after the review, while c.pay is still at the old
    // rate: the third excellent month pays 8000 and leaves 10000 here.
    EXPECT_EQ(world.game->MonthlySalary(), c.monthlySalary);
    EXPECT_EQ(world.stats->Salary(), c.monthlySalary);
    EXPECT_EQ(world.game->LastSalaryMonth(), 9);
    ASSERT_EQ(world.Shown(), "salary_result");
    const std::string& text = world.screen->shownEvent->eventDes;
    EXPECT_THAT(text, HasSubstr(fmt::format("\n本月发放\u3000{}元", c.pay)));
    EXPECT_THAT(text,
                HasSubstr(fmt::format("\n合计入账\u3000{}元\u3000\u3000月薪\u3000{}元\n", c.pay + c.bonus, c.monthlySalary)));
    EXPECT_THAT(text, EndsWith(fmt::format("\n警告\u3000{} / 3\u3000\u3000房租\u3000-{}元", c.warnings, c.before.rent)));
    // The extra sentence appears only above the first rent and names the difference: 3400 - 3200 =
    // 200.
    if (c.before.rent > game::FIRST_RENT) {
        EXPECT_THAT(text, HasSubstr(fmt::format("\n房租按新价扣走{}元，比第一个月多{}。\n", c.before.rent,
                                                c.before.rent - game::FIRST_RENT)));
    } else {
        EXPECT_THAT(text, Not(HasSubstr("新价")));
    }
    if (c.bonus > 0) {
        EXPECT_THAT(text, HasSubstr(fmt::format("\u3000\u3000绩效奖金\u3000+{}元\n", c.bonus)));
    } else {
        EXPECT_THAT(text, Not(HasSubstr("奖金")));
    }
    if (c.raiseLine.empty()) {
        EXPECT_THAT(text, Not(HasSubstr("老板终于松口")));
    } else {
        EXPECT_THAT(text, HasSubstr(c.raiseLine));
    }
    // The save made by the review points past the salary event, so continuing from it cannot pay
    // the month again.
    EXPECT_EQ(world.saves->Load()->resumeRequest, "alarm_800");
}

ReviewCase Paid(std::string name, Review before, int pay, int bonus, int warnings, int monthlySalary = 8000,
                std::string raiseLine = {})
{
    return ReviewCase{std::move(name), before, {}, pay, bonus, warnings, monthlySalary, std::move(raiseLine)};
}

ReviewCase Ends(std::string name, Review before, std::string endingId)
{
    return ReviewCase{std::move(name), before, std::move(endingId), 0, 0, 0, 0, {}};
}

}  // namespace

// Below 0 the run ends at once. From 0 to 99 the month pays half and adds a warning, and the third
// warning ends the run. From 100 to 199 it pays in full, and from 200 it adds a quarter as bonus
// and clears the warnings. Excellent months 3 and 6 raise the salary to 10000 and 15000, and the
// twelfth is a promotion. Qualified months 12 and 24 raise it to the same two amounts, but a
// salary already there stays and no raise is announced.
INSTANTIATE_TEST_SUITE_P(
    GameManager, PayDay,
    ::testing::Values(Paid("Poor99", {.performance = 99}, 4000, 0, 1),
                      Paid("PoorWithOneWarning", {.performance = 0, .warnings = 1}, 4000, 0, 2),
                      Ends("PoorThirdWarningFires", {.performance = 50, .warnings = 2}, "Fired_Month2"),
                      Ends("NegativeFiresWhateverTheWarnings", {.performance = -1}, "Fired_Month2"),
                      Paid("Qualified100", {.performance = 100, .warnings = 1}, 8000, 0, 0),
                      Paid("Qualified199", {.performance = 199}, 8000, 0, 0),
                      Paid("Excellent200", {.performance = 200, .warnings = 1}, 8000, 2000, 0),
                      Paid("ExcellentWithTwoWarnings", {.performance = 450, .warnings = 2}, 8000, 2000, 0),
                      Paid("ThirdExcellentRaises", {.performance = 200, .excellentCount = 2}, 8000, 2000, 0, 10000,
                           "\n第3次「优秀」，老板终于松口：下个月起月薪10000元。"),
                      Paid("SixthExcellentRaises", {.performance = 200, .excellentCount = 5, .monthlySalary = 10000},
                           10000, 2500, 0, 15000, "\n第6次「优秀」，老板终于松口：下个月起月薪15000元。"),
                      Paid("NinthExcellentAtTheTop", {.performance = 200, .excellentCount = 8, .monthlySalary = 20000},
                           20000, 5000, 0, 20000),
                      Ends("TwelfthExcellentPromotes", {.performance = 200, .excellentCount = 11}, "Promotion"),
                      Paid("TwelfthQualifiedRaises", {.performance = 150, .qualifyCount = 11}, 8000, 0, 0, 10000,
                           "\n第12次「合格」，老板终于松口：下个月起月薪10000元。"),
                      Paid("TwelfthQualifiedAlreadyThere",
                           {.performance = 150, .qualifyCount = 11, .monthlySalary = 10000}, 10000, 0, 0, 10000),
                      Paid("TwentyFourthQualifiedRaises",
                           {.performance = 150, .qualifyCount = 23, .monthlySalary = 10000}, 10000, 0, 0, 15000,
                           "\n第24次「合格」，老板终于松口：下个月起月薪15000元。"),
                      Paid("RaisedRentIsTakenAndNamed", {.performance = 150, .rent = 3400}, 8000, 0, 0),
                      Paid("RentOfABiggerFlatAfterAnExcellentMonth", {.performance = 250, .rent = 5000}, 8000, 2000, 0)),
    CaseName{});

TEST(PayDay, SalaryEventStandsInForTheMorningEvent)
{
    CoreScene world;
    // The third excellent month, so the text checked below carries the raise sentence as well as
    // the bonus.
    PrepareReview(world, {.performance = 200, .excellentCount = 2});

    world.game->StartNextDay();

    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowEvent salary_result", "ShowCalendar"));
    const game::EventData& evt = *world.screen->shownEvent;
    EXPECT_EQ(evt.eventTitle, "发薪日 💰");
    EXPECT_EQ(evt.eventImage, "Event_default");
    EXPECT_EQ(evt.triggerType, game::EventTriggerType::Timed);
    EXPECT_EQ(evt.triggerTime, "8:00");
    EXPECT_EQ(evt.triggerHour, 8);
    EXPECT_EQ(evt.triggerMinute, 0);
    EXPECT_EQ(evt.weight, 10.0f);
    // The total is 8000 + 2000 = 10000. The monthly salary beside it is also 10000, but that is
    // the new rate for the next month.
    EXPECT_EQ(evt.eventDes,
              "主策路过你的工位，破天荒地点了点头。\n第3次「优秀」，老板终于松口：下个月起月薪10000元。\n\n"
              "本月绩效\u3000200\u3000\u3000评定\u3000优秀\n本月发放\u30008000元\u3000\u3000绩效奖金\u3000+2000元\n"
              "合计入账\u300010000元\u3000\u3000月薪\u300010000元\n警告\u30000 / 3\u3000\u3000房租\u3000-3200元");
    // One button: the slip is taken, not answered.
    EXPECT_TRUE(evt.noOption.resultText.empty());
    EXPECT_EQ(evt.yesOption.resultText, "收下工资条");
    EXPECT_EQ(evt.yesOption.timeCostMinutes, 5);
    EXPECT_TRUE(evt.yesOption.statModifiers.empty());
    EXPECT_EQ(evt.yesOption.nextEventId, "alarm_800");

    world.Choose();
    EXPECT_EQ(world.Shown(), "alarm_800");
    // The event opens at 8:00 and taking the slip costs its 5 minutes.
    EXPECT_EQ(world.Clock(), "day 31 08:05");
}

TEST(PayDay, ForcedHugeSalaryPaysWithoutOverflow)
{
    CoreScene world;
    // A quarter of this salary is 500,000,000, so pay and bonus add up to 2,500,000,000, beyond
    // the int maximum of 2,147,483,647. The text must show that maximum and the money must stop at
    // its own cap.
    PrepareReview(world, {.performance = 200, .monthlySalary = 2'000'000'000});
    world.game->StartNextDay();
    EXPECT_EQ(world.stats->Money(), game::StatManager::MAX_MONEY);
    ASSERT_EQ(world.Shown(), "salary_result");
    EXPECT_THAT(world.screen->shownEvent->eventDes, HasSubstr("\n合计入账\u30002147483647元"));
}

TEST(PayDay, RaiseCountsFromTheNextReview)
{
    CoreScene world;
    PrepareReview(world, {.performance = 200, .excellentCount = 2});
    world.game->StartNextDay();
    // The first review reset the performance to 0, which would count as a poor month here. 150
    // gives a qualified month, with full pay and no bonus.
    world.stats->ForceSet(game::stat::PERFORMANCE, 150);
    world.time->SetTime(60, 21, 0, "");
    const int money = world.stats->Money();

    world.game->StartNextDay();  // day 61 is 2026-10-02

    // Read after the first pay day, so the difference is the second month alone, now at the raised
    // 10000.
    EXPECT_EQ(world.stats->Money(), money + 10000 - game::FIRST_RENT);
    EXPECT_EQ(world.game->LastSalaryMonth(), 10);
}

TEST(PayDay, FiringIsLogged)
{
    // One capture spans all three worlds, so each expected line differs in its wording or numbers
    // from the others.
    engine::LogCapture log;
    CoreScene negative;
    PrepareReview(negative, {.performance = -1});
    negative.game->StartNextDay();
    EXPECT_TRUE(log.Contains("[Salary] Performance=-1 < 0, Fired!"));

    CoreScene warned;
    // The review adds its warning before it compares: 2 + 1 = 3 reaches the limit.
    PrepareReview(warned, {.performance = 10, .warnings = 2});
    warned.game->StartNextDay();
    EXPECT_TRUE(log.Contains("[Salary] Warnings=3 >= 3, Fired!"));

    CoreScene promoted;
    PrepareReview(promoted, {.performance = 300, .excellentCount = 11});
    promoted.game->StartNextDay();
    EXPECT_TRUE(log.Contains("[Salary] 12 Excellent → Promotion!"));
}

// The clock run past midnight into the 2nd: the next morning is the 2nd's, and the month is
// reviewed and paid then, once; the following month pays on its 2nd as usual.
TEST(PayDay, ANightAwakeIntoTheSecondWakesOnThePayDay)
{
    CoreScene world;
    PrepareReview(world, {.performance = 120});
    world.time->SetTime(30, 23, 50, "");
    // 23:50 plus 30 minutes is 00:20 on day 31. Starting the next day must then stay on day 31;
    // stepping on to day 32 would miss the pay day.
    world.time->AdvanceTime(30);
    const int money = world.stats->Money();

    world.game->StartNextDay();
    EXPECT_EQ(world.time->CurrentDay(), 31);
    EXPECT_EQ(world.Shown(), "salary_result");
    EXPECT_EQ(world.stats->Money(), money + 8000 - game::FIRST_RENT);
    EXPECT_EQ(world.game->LastSalaryMonth(), 9);

    world.time->SetTime(31, 22, 0, "");
    world.game->StartNextDay();
    // Day 32 is the 3rd, so an ordinary morning event opens the day and nothing is paid a second
    // time.
    EXPECT_EQ(world.Shown(), "wd_h_alarm800");

    world.time->SetTime(60, 22, 0, "");
    world.game->StartNextDay();
    EXPECT_EQ(world.Shown(), "salary_result");
}

// The pay day starts its day like any other: yesterday's flags, its lunch and the night's
// timed events stay behind; only the morning event gives way to the salary event.
TEST(PayDay, SalaryDayResetsTheDaysSchedulerState)
{
    CoreScene world;
    PrepareReview(world, {.performance = 120});
    world.time->SetTime(30, 22, 30, "");
    world.events->ResumeFromEvent("sleep_home");  // the night's last request, before 23:00
    world.events->SetFlag("late", "yes");
    world.events->SetHadLunchToday(true);

    world.game->StartNextDay();
    ASSERT_EQ(world.Shown(), "salary_result");
    EXPECT_TRUE(world.events->GetFlags().empty());
    EXPECT_FALSE(world.events->HadLunchToday());

    world.screen->Take();
    world.Choose();
    // The match is exact, so a night event still waiting from sleep_home would show up here as an
    // extra call.
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowEvent alarm_800"));
}

// The salary event is made in code and its money already paid: continuing the save of the
// review goes on with the morning that follows it, and the day is played.
TEST(PayDay, ContinuingDuringTheSalaryEventGoesOnWithTheMorningAfterIt)
{
    CoreScene world;
    PrepareReview(world, {.performance = 120});
    world.game->StartNextDay();
    // Taken after the payment, so the comparison below fails if continuing pays the month or takes
    // the rent again.
    const int money = world.stats->Money();
    world.Reopen();

    world.game->ContinueGame();

    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowEvent alarm_800"));
    EXPECT_EQ(world.stats->Money(), money);
    EXPECT_EQ(world.game->CurrentState(), game::GameState::Playing);
    world.Choose();
    EXPECT_EQ(world.Shown(), "commute");
}

// The day's start and the review are one step: a kill while the salary card is being shown
// finds the night's day-end save, and continuing it pays the month, and the morning's
// recovery, once.
TEST(PayDay, AKillDuringTheReviewContinuesAtTheNightsSummary)
{
    CoreScene world;
    PrepareReview(world, {.performance = 120});
    // Ends day 30 through the normal path, which writes the day-end save that a kill during the
    // review should find.
    world.events->TriggerDayComplete();
    ASSERT_EQ(world.game->CurrentState(), game::GameState::DayTransition);
    std::string storedAtTheSalaryCard;
    // Copies the stored save at the very moment the salary card is requested, which is what a kill
    // at that point would leave behind. The check on eventId keeps later events from overwriting
    // the copy.
    world.screen->onShowEvent = [&](const game::EventPtr& evt) {
        if (evt->eventId == "salary_result") storedAtTheSalaryCard = world.prefs->GetString(game::SaveManager::SAVE_KEY);
    };
    world.game->StartNextDay();
    ASSERT_EQ(world.Shown(), "salary_result");
    // These are the results of one complete review. The replay from the older save must reach the
    // same values; paying twice would leave 8000 - 3200 = 4800 more money.
    const int money = world.stats->Money();
    const int power = world.stats->Power();
    const int spirit = world.stats->Spirit();

    // Puts the earlier copy back over whatever was saved after the card was shown, then reopens
    // the world on it.
    world.prefs->SetString(game::SaveManager::SAVE_KEY, storedAtTheSalaryCard);
    world.prefs->Flush();
    world.Reopen();
    world.game->ContinueGame();
    ASSERT_THAT(world.screen->Take(), ElementsAre("ShowDaySummary 30"));
    world.game->StartNextDay();

    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowEvent salary_result", "ShowCalendar"));
    EXPECT_EQ(world.stats->Money(), money);
    EXPECT_EQ(world.stats->Power(), power);
    EXPECT_EQ(world.stats->Spirit(), spirit);
    EXPECT_EQ(world.Clock(), "day 31 08:00");
}

// A review that ends the run shows the game-over panel, and no calendar page over it.
TEST(PayDay, AReviewThatEndsTheRunShowsNoCalendarPage)
{
    CoreScene world;
    PrepareReview(world, {.performance = -1});
    world.game->StartNextDay();
    // An exact match on the whole list, so a ShowCalendar or a salary event before or after the
    // panel would fail. The panel reports day 31, because the day has already advanced when the
    // review runs.
    EXPECT_THAT(world.screen->Take(), ElementsAre("ShowGameOver Fired_Month2 31"));
}
