// The after-work settlement, then the salary-raise notice and the achievement pop-up, one
// after the other; then the evening goes on, or a failing day ends the run.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/StatManager.h"
#include "core/WorkSettlement.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "event/EventManager.h"
#include "ui/AttriIcons.h"
#include "ui/GameUI.h"
#include "ui/ScreenColors.h"
#include "ui/StatChangeRow.h"
#include "ui/WidgetOps.h"

namespace game {
namespace {

// Shows the day's pay, books it on confirmation and leads through the notices to the evening.
// ShowOffWorkSettlement only calculates and stores the pay; OnOffWorkConfirm pays it, collects
// achievements and may announce a raise. ContinueOffWorkFlow then ends the run on a rating below
// PASSING_RATING, or shows the collected achievements and goes on to
// ContinueOffWorkFlow_AfterAchieve, which resets the day and requests the next event. The notices
// use the shared confirmation panel one at a time, so each step starts from the answer to the one
// before. OnOffWorkOvertime leaves this path without paying.
constexpr const char* SALARY_TITLE = "涨薪了！";
constexpr const char* SALARY_OK = "我知道了";
constexpr const char* ACHIEVEMENT_TITLE = "成就解锁！";
constexpr const char* ACHIEVEMENTS_TITLE = "成就解锁！（{}项）";
constexpr const char* ACHIEVEMENT_OK = "知道了";
// One row of the achievement table. The id is the key looked up among the unlocked endings, so two
// rows with the same id would unlock only once.
struct OtherAchievement {
    const char* id;
    const char* title;
    const char* desc;
    bool byOutstanding;  // else by daily wage
    int threshold;
};

// Thresholds are met with >=, which is why "more than 50" is written as 51. Several rows can
// qualify together: a daily wage of 210 meets 110, 150 and 200.
constexpr OtherAchievement OTHER_ACHIEVEMENTS[] = {
    {"Other_DS110", "日薪破百", "日薪首次达到110", false, 110},
    {"Other_DS150", "日薪一百五", "日薪首次达到150", false, 150},
    {"Other_DS200", "日薪进阶", "日薪首次达到200", false, 200},
    {"Other_DS500", "日薪高手", "日薪首次达到500", false, 500},
    {"Other_DS1000", "打工皇帝", "日薪首次达到1000", false, 1000},
    {"Other_OC1", "初露锋芒", "首次获得卓越评价", true, 1},
    {"Other_OC5", "渐入佳境", "累计获得5次卓越", true, 5},
    {"Other_OC10", "卓越常客", "累计获得10次卓越", true, 10},
    {"Other_OC20", "卓越达人", "累计获得20次卓越", true, 20},
    {"Other_OC50", "卓越大师", "累计获得50次卓越", true, 50},
    {"Other_OC50p", "卓越之王", "累计获得超过50次卓越", true, 51},
};

}  // namespace

void GameUI::ShowOffWorkSettlement()
{
    if (!offWorkPanel) return;
    ui::SetShown(offWorkPanel, true);

    int money = 0, status = 0, quality = 0, outstanding = 0;
    // Without a stat manager the panel still opens, with a default settlement and zero counts.
    WorkSettlement pay;
    if (statManager) {
        pay = WorkSettlement::Of(*statManager);
        money = statManager->Money();
        status = statManager->WorkStatus();
        quality = statManager->WorkQuality();
        outstanding = statManager->OutstandingCount();
    }
    // This balance is a forecast for the text below; no money moves until OnOffWorkConfirm.
    // ClampValue applies the money limits, so the result may differ from the plain sum.
    const int newMoney = StatManager::ClampValue("Money", money + pay.total());

    if (offWorkWorkStatContainer) {
        // Rows from the previous evening are removed, or each opening would add another set.
        ClearContainer(offWorkWorkStatContainer);
        const Template* t = workStatTemplate ? workStatTemplate : statChangeTemplate;
        // The spawn functions use attriIcons without testing it, so the test has to be made here
        // and again for the rating row.
        if (t && attriIcons) {
            SpawnOffWorkRow(offWorkWorkStatContainer, t, "WorkStatus", status, 100);
            SpawnOffWorkRow(offWorkWorkStatContainer, t, "WorkQuality", quality, 100);
        }
    }
    if (offWorkRatingContainer) {
        ClearContainer(offWorkRatingContainer);
        // The rating row takes the most specific template available: its own, then the work stat
        // one, then the general one.
        const Template* t = workRatingTemplate ? workRatingTemplate
                            : workStatTemplate ? workStatTemplate
                                               : statChangeTemplate;
        if (t && attriIcons) SpawnOffWorkRatingRow(offWorkRatingContainer, t, "WorkDaySummary", pay.rating, 100);
    }

    ui::SetText(offWorkSummaryText, pay.grade);
    ui::SetText(offWorkDaySalaryText, "¥" + engine::text::FormatMoney(pay.base));
    ui::SetText(offWorkBaseSalaryText, "基础工资：¥" + engine::text::FormatMoney(pay.base));
    ui::SetText(offWorkBonusSalaryText, "绩效工资：¥" + engine::text::FormatMoney(pay.bonus));
    ui::SetText(offWorkTotalSalaryText, "合计工资：¥" + engine::text::FormatMoney(pay.total()));
    ui::SetText(offWorkMoneyChangeText, fmt::format("当前金钱：¥{} + ¥{} = ¥{}", engine::text::FormatMoney(money),
                                                    engine::text::FormatMoney(pay.total()), engine::text::FormatMoney(newMoney)));
    ui::SetText(offWorkOutstandingText, fmt::format("累计卓越：{} 次", outstanding));

    // The object behind the figures on the panel is kept, and Pay is later called on it, so the
    // player is paid from the settlement that was shown.
    _pendingSettlement = pay;
    // OnOffWorkConfirm does nothing until this is set.
    _isOffWorkSettlement = true;

    ui::SetShown(btnOffWorkOvertime, false);
}

void GameUI::SpawnOffWorkRow(Container* container, const Template* rowTemplate, const std::string& statName,
                             int value, int maxVal)
{
    if (StatChangeRow* row = SpawnRow(container, rowTemplate, container)) {
        // The same value fills both value arguments because the row reports a standing, not a
        // change.
        row->SetupWorkStat(attriIcons->GetIcon(statName), AttriIcons::GetDisplayName(statName), value, value, maxVal, 0,
                           0, attriIcons->iconUp, attriIcons->iconDown, BUFF_COLOR_HEX);
    }
}

void GameUI::SpawnOffWorkRatingRow(Container* container, const Template* rowTemplate, const std::string& statName,
                                   int value, int maxVal)
{
    if (StatChangeRow* row = SpawnRow(container, rowTemplate, container)) {
        row->SetupWorkRating(attriIcons->GetIcon(statName), AttriIcons::GetDisplayName(statName), value, maxVal, 0, 0,
                             attriIcons->iconUp, attriIcons->iconDown);
    }
}

void GameUI::OnOffWorkConfirm()
{
    // Both confirm buttons and a double tap land here; the day is paid once.
    if (!_isOffWorkSettlement) return;
    ui::SetShown(offWorkPanel, false);
    int increase = 0;
    if (statManager) {
        increase = _pendingSettlement.Pay(*statManager);
    }
    // This comes after Pay so that today's raise and rating count: a wage lifted from 100 to 110
    // earns the 110 achievement the same evening. It comes before the branches so that every route
    // finds the list filled.
    CheckOtherAchievements();

    if (increase <= 0) {
        ContinueOffWorkFlow();
        return;
    }
    // A raise of 50 is announced only when the outstanding count is 1. With a count of 3 it is
    // logged and the flow goes on without a notice; raises of other sizes are announced each time.
    if (increase == 50 && statManager && statManager->OutstandingCount() != 1) {
        engine::Log::Info("[DaySalary] 累计卓越{}次 +{} (日薪现为 {})", statManager->OutstandingCount(), 50,
                          statManager->DaySalary());
        ContinueOffWorkFlow();
        return;
    }
    // The rest of the evening is handed over as a callback and waits until the player confirms the
    // notice.
    ShowSalaryIncreaseNotice(increase, GetSalaryAchievementId(increase), [this] { ContinueOffWorkFlow(); });
}

void GameUI::OnOffWorkOvertime()
{
    ui::SetShown(offWorkPanel, false);
    // Disarms the confirm handler, so the stored pay cannot be booked after the player has chosen
    // overtime.
    _isOffWorkSettlement = false;
    if (!eventManager) return;
    eventManager->SetSkipOffWorkUntil2200();
    if (EventPtr evt = eventManager->PickFromCategory("111", "")) eventManager->ForceNextEvent(evt);
}

void GameUI::CheckOtherAchievements()
{
    if (!statManager || !achManager || !gameManager) return;
    const int daySalary = statManager->DaySalary();
    const int outstanding = statManager->OutstandingCount();
    // The whole table is tested each evening. CollectIf drops the rows that were unlocked before.
    for (const OtherAchievement& a : OTHER_ACHIEVEMENTS) {
        CollectIf((a.byOutstanding ? outstanding : daySalary) >= a.threshold, a.id, a.title, a.desc);
    }
}

void GameUI::CollectIf(bool condition, const std::string& endingId, const std::string& title, const std::string& desc)
{
    if (!condition || !achManager || !gameManager) return;
    const auto& unlocked = achManager->UnlockedEndings();
    if (std::find(unlocked.begin(), unlocked.end(), endingId) != unlocked.end()) return;
    // The unlock happens now and the queue only feeds the pop-up, so clearing the queue later
    // loses a message, not an achievement.
    gameManager->UnlockAchievement(endingId);
    _pendingOtherAchievements.emplace_back(title, desc);
}

std::string GameUI::GetSalaryAchievementId(int increase)
{
    // The bands are tested from the top, so each needs only its lower limit: 30 gives Excellent,
    // 10 gives Qualify, and zero or less gives an empty id.
    if (increase >= 50) return "Salary_Outstanding";
    if (increase >= 30) return "Salary_Excellent";
    if (increase >= 20) return "Salary_Good";
    if (increase >= 1) return "Salary_Qualify";
    return {};
}

std::string GameUI::GetSalaryNoticeMessage(int increase)
{
    // These bands must stay in step with GetSalaryAchievementId, or the notice would praise one
    // grade while another is unlocked.
    if (increase >= 50) return "第一次获得卓越评级，日薪+50！你就是公司的传奇。";
    if (increase >= 30) return "第一次获得优秀评级，日薪+30！你已经是团队的中坚力量。";
    if (increase >= 20) return "第一次获得良好评级，日薪+20！表现不错，继续加油。";
    if (increase >= 1) return "第一次工作合格，居然涨工资了！日薪+10，以后要更努力了。";
    return {};
}

void GameUI::ShowSalaryIncreaseNotice(int increase, const std::string& achievementId, std::function<void()> onDone)
{
    _isSalaryNotice = true;
    _onSalaryNoticeDone = std::move(onDone);
    const std::string message = GetSalaryNoticeMessage(increase);
    ShowConfirmPrompt(SALARY_TITLE, message.c_str(), SALARY_OK, nullptr);
    // The achievement is unlocked as the notice appears and does not depend on the player
    // confirming it.
    if (!achievementId.empty() && gameManager) gameManager->UnlockAchievement(achievementId);
}

void GameUI::OnConfirmSalaryNotice()
{
    _isSalaryNotice = false;
    // The panel is closed before the callback runs, because the callback may put the achievement
    // pop-up on this same panel and closing afterwards would hide it.
    CloseConfirmPrompt();
    auto done = std::exchange(_onSalaryNoticeDone, nullptr);
    if (done) done();
}

void GameUI::ContinueOffWorkFlow()
{
    // The rating is read before ResetDailyWork runs at the end of the flow. A missing stat manager
    // counts as a rating of 0.
    const int rating = statManager ? statManager->WorkDaySummary() : 0;
    if (rating >= PASSING_RATING) {
        if (!_pendingOtherAchievements.empty()) {
            ShowPendingAchievementPopup();
        } else {
            ContinueOffWorkFlow_AfterAchieve();
        }
        return;
    }
    _isOffWorkSettlement = false;
    // A failing day skips the pop-up and the queue is emptied, so its messages do not turn up in
    // the next run. The achievements themselves are already unlocked.
    _pendingOtherAchievements.clear();
    if (gameManager) gameManager->TriggerGameOver("WorkDaySummary");
}

void GameUI::ShowPendingAchievementPopup()
{
    _isOtherAchievement = true;
    std::string title;
    std::string text;
    if (_pendingOtherAchievements.size() == 1) {
        title = ACHIEVEMENT_TITLE;
        text = fmt::format("<b>{}</b>\n{}", _pendingOtherAchievements[0].first, _pendingOtherAchievements[0].second);
    } else {
        // Several achievements share one pop-up: the title carries their number and the text has
        // one bulleted line for each.
        title = fmt::format(ACHIEVEMENTS_TITLE, _pendingOtherAchievements.size());
        for (const auto& [name, desc] : _pendingOtherAchievements) {
            if (!text.empty()) text += '\n';
            text += fmt::format("• <b>{}</b>：{}", name, desc);
        }
    }
    // Title and text are complete by now, so the queue can be emptied; left filled, it would be
    // shown again after the next settlement.
    _pendingOtherAchievements.clear();
    ShowConfirmPrompt(title.c_str(), text.c_str(), ACHIEVEMENT_OK, nullptr);
}

void GameUI::OnConfirmOtherAchievement()
{
    _isOtherAchievement = false;
    CloseConfirmPrompt();
    ContinueOffWorkFlow_AfterAchieve();
}

void GameUI::ContinueOffWorkFlow_AfterAchieve()
{
    // The reset comes before UpdateAll so that the strip shows the values after it.
    if (statManager) statManager->ResetDailyWork();
    _isOffWorkSettlement = false;
    UpdateAll();
    // The settlement is marked as over and done for today before the next event is requested, so
    // that request is made with the settlement already finished.
    if (eventManager) eventManager->ClearSettlementActive();
    if (gameManager) gameManager->SetSettlementDoneToday(true);
    if (eventManager) eventManager->RequestNextEvent(eventManager->AfterSettlement());
}

}  // namespace game
