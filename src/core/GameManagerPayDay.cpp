// The monthly pay day with its performance review, and the daily performance evaluation
// that feeds the review when no after-work settlement ran.

#include <algorithm>
#include <limits>
#include <memory>
#include <span>

#include "core/GameManager.h"
#include "core/GameScreen.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/ScheduleNames.h"
#include "engine/IntConversions.h"
#include "engine/Log.h"
#include "event/EventManager.h"

namespace game {

namespace {

const std::string GRADE_POOR = "绩效差";
const std::string GRADE_QUALIFIED = "合格";
const std::string GRADE_EXCELLENT = "优秀";
const std::string DETAIL_POOR = "绩效评定不合格，记警告一次";
const std::string DETAIL_QUALIFIED = "绩效合格";
const std::string DETAIL_EXCELLENT = "绩效优秀！";

const std::string SALARY_EVENT_ID = "salary_result";
const std::string SALARY_EVENT_TITLE = "发薪日 💰";
const std::string SALARY_EVENT_IMAGE = "Event_default";
const std::string SALARY_CHOICE_TEXT = "确认";
constexpr int SALARY_CHOICE_MINUTES = 5;

constexpr int QUALIFIED_PERFORMANCE = 100;
constexpr int EXCELLENT_PERFORMANCE = 200;
constexpr int WARNINGS_TO_FIRE = 3;
constexpr int EXCELLENT_TO_PROMOTE = 12;

struct RaiseLevel {
    int count;  // the review counter that reaches the level
    int salary;
};

constexpr RaiseLevel QUALIFIED_RAISES[] = {{12, 10000}, {24, 15000}, {36, 20000}};
constexpr RaiseLevel EXCELLENT_RAISES[] = {{3, 10000}, {6, 15000}, {9, 20000}};

struct DayPerformance {
    int minWorkStatus;
    int change;
};

// First row whose minimum the day's work progress reaches.
constexpr DayPerformance DAY_PERFORMANCE[] = {
    {100, 10}, {81, 3}, {61, 1}, {41, -2}, {std::numeric_limits<int>::min(), -10}};

// Applies the raise that the counter reaches, if the salary is below its level, and returns
// the line for the detail text (empty when there is no raise).
std::string RaiseLine(int count, std::span<const RaiseLevel> levels, const std::string& gradeName,
                             int& monthlySalary, StatManager& stats)
{
    const auto level =
        std::find_if(levels.begin(), levels.end(), [count](const RaiseLevel& l) { return l.count == count; });
    if (level == levels.end() || monthlySalary >= level->salary) return {};
    monthlySalary = level->salary;
    stats.ForceSet(stat::SALARY, level->salary);
    return fmt::format("\n累计{}次{}，涨薪至{}元！", count, gradeName, level->salary);
}

}  // namespace

void GameManager::ProcessSalaryDay()
{
    const int perf = statManager->Performance();
    if (perf < 0) {
        engine::Log::Info("[Salary] Performance={0} < 0, Fired!", perf);
        TriggerGameOver("Fired");
        return;
    }

    // This month pays the salary from before the review; a raise counts from the next one.
    const int salaryBefore = _monthlySalary;
    int pay = salaryBefore;
    int bonus = 0;
    std::string grade;
    std::string detail;
    if (perf < QUALIFIED_PERFORMANCE) {
        ++_warnings;
        if (_warnings >= WARNINGS_TO_FIRE) {
            engine::Log::Info("[Salary] Warnings={0} >= 3, Fired!", _warnings);
            TriggerGameOver("Fired");
            return;
        }
        pay = salaryBefore / 2;
        grade = GRADE_POOR;
        detail = DETAIL_POOR;
    } else if (perf < EXCELLENT_PERFORMANCE) {
        if (_warnings > 0) --_warnings;
        ++_qualifyCount;
        grade = GRADE_QUALIFIED;
        detail = DETAIL_QUALIFIED +
                 RaiseLine(_qualifyCount, QUALIFIED_RAISES, GRADE_QUALIFIED, _monthlySalary, *statManager);
    } else {
        _warnings = std::max(0, _warnings - 2);
        ++_excellentCount;
        bonus = pay / 4;
        grade = GRADE_EXCELLENT;
        detail = DETAIL_EXCELLENT +
                 RaiseLine(_excellentCount, EXCELLENT_RAISES, GRADE_EXCELLENT, _monthlySalary, *statManager);
        if (_excellentCount >= EXCELLENT_TO_PROMOTE) {
            engine::Log::Info("[Salary] 12 Excellent → Promotion!");
            TriggerGameOver("Promotion");
            return;
        }
    }

    // 64 bits: a monthly salary forced near the int limit must not overflow with its bonus.
    const int total = engine::ClampToInt(std::int64_t{pay} + bonus);
    statManager->Modify("Money", total);
    statManager->ResetPerformance();
    _lastSalaryMonth = timeManager->GetCurrentMonth();
    eventManager->ForceNextEvent(CreateSalaryEvent(grade, detail, perf, pay, bonus, total));
    if (gameUI) gameUI->UpdateAll();
    DoSave();
}

EventPtr GameManager::CreateSalaryEvent(const std::string& grade, const std::string& detail, int perf, int pay,
                                        int bonus, int total) const
{
    auto evt = std::make_shared<EventData>();
    evt->eventId = SALARY_EVENT_ID;
    evt->eventTitle = SALARY_EVENT_TITLE;
    evt->eventImage = SALARY_EVENT_IMAGE;
    evt->triggerType = EventTriggerType::Timed;
    evt->triggerHour = timeManager->CurrentHour();
    evt->triggerMinute = timeManager->CurrentMinute();
    evt->triggerTime = fmt::format("{}:{:02}", evt->triggerHour, evt->triggerMinute);
    evt->weight = 10.0f;

    std::string text = fmt::format("本月绩效：{}\n评定：{}\n{}\n", perf, grade, detail);
    text += fmt::format("\n月薪：{}元", _monthlySalary);
    text += fmt::format("\n发放：{}元", pay);
    if (bonus > 0) text += fmt::format("\n奖励：+{}元", bonus);
    text += fmt::format("\n合计入账：{}元", total);
    text += fmt::format("\n警告累计：{}/3", _warnings);
    evt->eventDes = std::move(text);

    ChoiceOption confirm;
    confirm.resultText = SALARY_CHOICE_TEXT;
    confirm.timeCostMinutes = SALARY_CHOICE_MINUTES;
    confirm.nextEventId = schedule::PAY_DAY_NEXT_EVENT;
    evt->yesOption = confirm;
    evt->noOption = confirm;
    return evt;
}

void GameManager::EvaluateDayPerformance()
{
    const int workStatus = statManager->WorkStatus();
    for (const auto& row : DAY_PERFORMANCE) {
        if (workStatus >= row.minWorkStatus) {
            statManager->Modify("Performance", row.change);
            return;
        }
    }
}

}  // namespace game
