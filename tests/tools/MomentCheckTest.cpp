// The check that a card's words about the hour, the weather and the season hold wherever its
// trigger, its condition and the cards leading to it let it show.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/EventData.h"
#include "support/CaseName.h"
#include "tools/MomentCheck.h"

namespace {

using test::PrintTo;

// One row of the events table in short form, with defaults so that a case spells out just what it
// tests. Cases fill it by position, so the parameter order matters: in {"t", "九点，", "",
// "time:21:00-21:30", 21, 0} the two empty-able strings are category and condition, then come hour
// and minute.
struct Card {
    Card(std::string id_, std::string text_, std::string category_ = "", std::string condition_ = "", int hour = -1,
         int minute = 0, std::string next_ = "", int cost_ = 0)
        : id(std::move(id_)), text(std::move(text_)), category(std::move(category_)), condition(std::move(condition_)),
          triggerHour(hour), triggerMinute(minute), next(std::move(next_)), cost(cost_)
    {
    }
    std::string id;
    std::string text;
    std::string category;
    std::string condition;
    // An hour of -1 stands for no trigger time, and Events then makes the card a chained one.
    int triggerHour, triggerMinute;
    std::string next;  // of the yes choice
    int cost;          // of the yes choice
};

// Cards listed before the last one only lead to it through their next id and cost, and whatever is
// found on them is ignored.
struct Case {
    std::string name;
    std::vector<Card> cards;  // the last is the one checked
    std::string warning;      // a piece of the one warning on it; empty: none
};

// Builds the event data in the order of the cards, which Rows relies on for its line numbers.
std::vector<game::EventPtr> Events(const std::vector<Card>& cards)
{
    std::vector<game::EventPtr> events;
    for (const Card& c : cards) {
        auto e = std::make_shared<game::EventData>();
        e->eventId = c.id;
        // A fixed title that names no hour, weather or season, so a warning can only come from the
        // text under test.
        e->eventTitle = "题";
        e->eventDes = c.text;
        e->category = c.category;
        e->condition = c.condition;
        e->triggerHour = c.triggerHour;
        e->triggerMinute = c.triggerMinute;
        // Hour 0 is midnight and still counts as timed; only a negative hour makes the card
        // chained.
        e->triggerType = c.triggerHour >= 0 ? game::EventTriggerType::Timed : game::EventTriggerType::Chained;
        e->yesOption.nextEventId = c.next;
        e->yesOption.timeCostMinutes = c.cost;
        events.push_back(std::move(e));
    }
    return events;
}

std::vector<tools::EventRow> Rows(const std::vector<Card>& cards)
{
    std::vector<tools::EventRow> rows;
    for (const game::EventPtr& e : Events(cards))
        rows.push_back(tools::EventRow::Of(static_cast<int>(rows.size()) + 2, *e));
    return rows;
}

class MomentCase : public testing::TestWithParam<Case> {};

TEST_P(MomentCase, WarnsWhereTheWordsAndTheWindowDisagree)
{
    const Case& c = GetParam();
    std::vector<tools::LintFinding> findings;
    for (const tools::LintFinding& f : tools::CheckMoments(Rows(c.cards), {})) {
        if (f.line == static_cast<int>(c.cards.size()) + 1) findings.push_back(f);
    }
    if (c.warning.empty()) {
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // reached on an empty list.
        EXPECT_TRUE(findings.empty()) << findings.front().message;
        return;
    }
    // Stops the test here unless there is exactly one finding, since the lines below index it.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].message.find(c.warning), std::string::npos) << findings[0].message;
    EXPECT_EQ(findings[0].severity, tools::Severity::Warning);
}

// Expected warnings are matched as substrings, so some cases give only the window. In
// ChainTooEarly a cost of 30 minutes gives 19:30–22:30, which puts off_work_time at 19:00–22:00;
// the 150 minutes of ChainMovesTheWindow move the walk to 21:30 at the earliest, late enough for
// 夜里. In LastDigitIsTheHour the first 五 belongs to the date 初五, and the half hour is accepted from
// ten minutes before to thirty after, in both halves of the day.
INSTANTIATE_TEST_SUITE_P(
    MomentCheck, MomentCase,
    testing::Values(
        // Work cards come from eight in the morning through overtime.
        Case{"AfternoonWorkCard", {{"w", "下午的困意。", "111"}}, "\"下午\" names 12:00–18:59; the card can show 08:00–22:00"},
        Case{"AfternoonWorkCardHeld", {{"w", "下午的困意。", "111", "time:13:00-17:59"}}, ""},
        Case{"ClockHourHeld", {{"w", "下午三点多，", "111", "time:15:00-15:59"}}, ""},
        // A timed card missed behind a long choice comes late, unless its window stops it.
        Case{"TimedCardComesLate", {{"t", "三点整，他来了。", "", "", 15, 0}}, "the card can show 15:00–23:59"},
        Case{"TimedCardHeld", {{"t", "三点整，他来了。", "", "time:15:00-15:15", 15, 0}}, ""},
        Case{"HalfPastNamesItsHalfHour", {{"t", "五点半，", "", "time:17:30-17:45", 17, 30}}, ""},
        Case{"BareHourEitherHalfOfTheDay", {{"t", "九点，", "", "time:21:00-21:30", 21, 0}}, ""},
        // A chained card is where the cards before it leave the clock.
        Case{"ChainMovesTheWindow",
             {{"off_work_time", "下班了。", "", "", -1, 0, "walk", 150}, {"walk", "夜里的街。"}}, ""},
        Case{"ChainTooEarly",
             {{"off_work_time", "下班了。", "", "", -1, 0, "walk", 30}, {"walk", "夜里的街。"}},
             "the card can show 19:30–22:30"},
        // Words that name no moment of the card.
        Case{"QuotedPlan", {{"w", "他说：“下午三点给我看看？”", "111"}}, ""},
        Case{"TiedToADay", {{"w", "今天早上淋湿的鞋，昨天凌晨两点的消息。", "129"}}, ""},
        Case{"ALittleAndPoints", {{"w", "好一点，第三点，分三点说。", "111"}}, ""},
        Case{"PointsListed", {{"w", "他破天荒地讲了四点：第一，", "111"}}, ""},
        Case{"LastDigitIsTheHour", {{"w", "初五五点半，", "111"}}, "\"五点半\" names 05:20–06:00, 17:20–18:00"},
        // Weather and season.
        Case{"RainAnyWeather", {{"r", "出门才发现在下雨。", "105"}}, "\"下雨\" names the weather 小雨; the card can show in 晴，多云，阴，小雨，大风"},
        Case{"RainInRain", {{"r", "出门才发现在下雨。", "105", "weather:小雨"}}, ""},
        Case{"SunshineOnACloudyDay", {{"s", "阳光正好。", "201", "weather:多云"}}, ""},
        Case{"TempleIsNoSunshine", {{"s", "太阳穴一跳一跳地疼。", "143"}}, ""},
        Case{"SnowAnySeason", {{"m", "老家下雪的照片。", "109"}}, "\"下雪\" names the season 冬; the card can show in 春，夏，秋，冬"},
        Case{"SnowInWinter", {{"m", "老家下雪的照片。", "109", "season:冬"}}, ""},
        Case{"RunDayInWinter", {{"d", "老家下雪的照片。", "", "month:150", 18, 30}}, ""},
        Case{"RunDayInAutumn", {{"d", "老家下雪的照片。", "", "month:60", 18, 30}}, "the card can show in 秋"},
        Case{"ShiftedDayInWinter", {{"d", "老家下雪的照片。", "", "month:136+4w", 18, 30}}, ""},
        Case{"ShiftedDayFromAutumn", {{"d", "老家下雪的照片。", "", "month:120+4w", 18, 30}},
             "the card can show in 秋，冬"}),
    CaseName{});

TEST(MomentCheck, NamesTheWordsOfTheTitleAndTheTextWithTheirColumns)
{
    auto events = Events({{"w", "夜里，", "111"}});
    // The pointer is to const data, but Events created the object non-const, so writing through
    // the cast is well defined.
    std::const_pointer_cast<game::EventData>(events[0])->eventTitle = "下午";
    const auto named = tools::TimesNamed(*events[0]);
    // The title's words come before the text's, and the differing columns let a finding point at
    // the right cell.
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].words, "下午");
    EXPECT_EQ(named[1].words, "夜里");
    EXPECT_NE(named[0].column, named[1].column);
}

}  // namespace
