/*
 * Turns a finished pay review into an event card. Story picks the sentences, Item and Row lay out
 * the figures, and MakePayDayCard joins both into the description of one timed event with a single
 * choice. Pay, bonus and total are printed as the review gives them, and no game state is changed.
 */
#include "core/PayDayCard.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "data/SaveData.h"
#include "data/ScheduleNames.h"

namespace game {
namespace {

const std::string PAY_DAY_ID = "salary_result";
const std::string PAY_DAY_TITLE = "发薪日 💰";
const std::string PAY_DAY_IMAGE = "Event_default";
const std::string PAY_DAY_CHOICE = "收下工资条";
constexpr int PAY_DAY_MINUTES = 5;

const char* GradeName(PayReview::Grade g)
{
    switch (g) {
    case PayReview::Grade::Poor: return "不合格";
    case PayReview::Grade::Qualified: return "合格";
    case PayReview::Grade::Excellent: return "优秀";
    }
    // Reached only by a value outside the enum; each named grade returns above.
    return "";
}

std::string Story(const PayReview& r)
{
    std::string story;
    switch (r.grade) {
    case PayReview::Grade::Poor:
        story = "工资条薄得只剩一半，人事在你名字后面画了个小叉。";
        // True at exactly 2 warnings, one short of the 3 that end the job, and told only with a
        // poor grade.
        if (r.warnings == WARNINGS_TO_FIRE - 1) story += "再记一次警告，就该收拾工位了。";
        break;
    case PayReview::Grade::Qualified: story = "工资准时到账，不多不少，刚好够再撑一个月。"; break;
    case PayReview::Grade::Excellent: story = "主策路过你的工位，破天荒地点了点头。"; break;
    }
    if (r.raiseCount > 0) {
        story += fmt::format("\n第{}次「{}」，老板终于松口：下个月起月薪{}元。", r.raiseCount, GradeName(r.grade),
                             r.monthlySalary);
    }
    // Silent both when no rent was taken (0) and when it is still the first price; only a higher
    // rent is worth a sentence.
    if (r.rent > FIRST_RENT) {
        story += fmt::format("\n房租按新价扣走{}元，比第一个月多{}。", r.rent, r.rent - FIRST_RENT);
    }
    return story;
}

// Two of the review's numbers on one line, each as its name and value.
std::string Row(const std::string& first, const std::string& second)
{
    // An empty second entry drops the gap as well, so a month without a bonus leaves no trailing
    // spaces.
    return second.empty() ? first + "\n" : first + "\u3000\u3000" + second + "\n";
}

std::string Item(const std::string& name, const std::string& value) { return name + "\u3000" + value; }

}  // namespace

EventPtr MakePayDayCard(const PayReview& r, int hour, int minute)
{
    auto evt = std::make_shared<EventData>();
    evt->eventId = PAY_DAY_ID;
    evt->eventTitle = PAY_DAY_TITLE;
    evt->eventImage = PAY_DAY_IMAGE;
    evt->triggerType = EventTriggerType::Timed;
    evt->triggerHour = hour;
    evt->triggerMinute = minute;
    // Only the minute is padded: 9 and 5 give "9:05".
    evt->triggerTime = fmt::format("{}:{:02}", hour, minute);
    evt->weight = 10.0f;

    std::string text = Story(r) + "\n\n";
    text += Row(Item("本月绩效", std::to_string(r.performance)), Item("评定", GradeName(r.grade)));
    text += Row(Item("本月发放", fmt::format("{}元", r.pay)),
                r.bonus > 0 ? Item("绩效奖金", fmt::format("+{}元", r.bonus)) : std::string());
    text += Row(Item("合计入账", fmt::format("{}元", r.total)), Item("月薪", fmt::format("{}元", r.monthlySalary)));
    // Built without Row because the line must stay open: the rent, if there is one, is appended to
    // it.
    text += Item("警告", fmt::format("{} / {}", r.warnings, WARNINGS_TO_FIRE));
    if (r.rent > 0) text += "\u3000\u3000" + Item("房租", fmt::format("-{}元", r.rent));
    evt->eventDes = std::move(text);

    ChoiceOption take;
    take.resultText = PAY_DAY_CHOICE;
    take.timeCostMinutes = PAY_DAY_MINUTES;
    take.nextEventId = schedule::PAY_DAY_NEXT_EVENT;
    // One button: a pay slip is taken, not answered.
    evt->yesOption = take;
    return evt;
}

}  // namespace game
