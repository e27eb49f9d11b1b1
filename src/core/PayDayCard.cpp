#include "core/PayDayCard.h"

#include <memory>
#include <string>

#include <fmt/format.h>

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
    return "";
}

std::string Story(const PayReview& r)
{
    std::string story;
    switch (r.grade) {
    case PayReview::Grade::Poor:
        story = "工资条薄得只剩一半。人事在你的名字后面画了个小叉：本月绩效不合格，记警告一次。";
        if (r.warnings == WARNINGS_TO_FIRE - 1) story += "再记一次，就该收拾工位了。";
        break;
    case PayReview::Grade::Qualified: story = "工资准时到账，不多不少，刚好够再撑一个月。本月绩效合格。"; break;
    case PayReview::Grade::Excellent: story = "主策路过你的工位，破天荒地点了点头。本月绩效优秀，奖金另算。"; break;
    }
    if (r.raiseCount > 0) {
        story += fmt::format("\n第{}次拿到「{}」，老板终于松口：下个月起，月薪{}元。", r.raiseCount, GradeName(r.grade),
                             r.monthlySalary);
    }
    return story;
}

// A label padded with ideographic spaces to five characters, so the values line up.
std::string Row(const std::string& label, int characters, const std::string& value)
{
    std::string row = label;
    for (int i = characters; i < 5; ++i) row += "\u3000";
    return row + value + "\n";
}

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
    evt->triggerTime = fmt::format("{}:{:02}", hour, minute);
    evt->weight = 10.0f;

    std::string text = Story(r) + "\n\n";
    text += Row("本月绩效", 4, std::to_string(r.performance));
    text += Row("评定", 2, GradeName(r.grade));
    text += Row("月薪", 2, fmt::format("{}元", r.monthlySalary));
    text += Row("本月发放", 4, fmt::format("{}元", r.pay));
    if (r.bonus > 0) text += Row("绩效奖金", 4, fmt::format("+{}元", r.bonus));
    text += Row("合计入账", 4, fmt::format("{}元", r.total));
    text += Row("警告", 2, fmt::format("{} / {}", r.warnings, WARNINGS_TO_FIRE));
    text.pop_back();
    evt->eventDes = std::move(text);

    ChoiceOption take;
    take.resultText = PAY_DAY_CHOICE;
    take.timeCostMinutes = PAY_DAY_MINUTES;
    take.nextEventId = schedule::PAY_DAY_NEXT_EVENT;
    evt->yesOption = take;
    evt->noOption = take;
    return evt;
}

}  // namespace game
