#include "ui/panels/Settlement.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/GameScreen.h"
#include "core/StatManager.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "event/EventManager.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/ScreenColors.h"
#include "ui/widgets/StatChangeRow.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

constexpr const char* SALARY_TITLE = "涨薪了！";
constexpr const char* SALARY_OK = "我知道了";
constexpr const char* ACHIEVEMENT_TITLE = "成就解锁！";
constexpr const char* ACHIEVEMENTS_TITLE = "成就解锁！（{}项）";
constexpr const char* ACHIEVEMENT_OK = "知道了";
struct OtherAchievement {
    const char* id;
    const char* title;
    const char* desc;
    bool byOutstanding;  // else by daily wage
    int threshold;
};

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

void Settlement::Wire()
{
    OnClick(btnOffWorkConfirm, [this] { OnConfirm(); });
    OnClick(btnOffWorkOvertime, [this] { OnOvertime(); });
    OnClick(btnOffWorkClose, [this] { OnConfirm(); });
}

void Settlement::Show()
{
    if (!offWorkPanel) return;
    ui::SetShown(offWorkPanel, true);

    int money = 0, status = 0, quality = 0, outstanding = 0;
    WorkSettlement pay;
    if (StatManager* stats = ctx().statManager) {
        pay = WorkSettlement::Of(*stats);
        money = stats->Money();
        status = stats->WorkStatus();
        quality = stats->WorkQuality();
        outstanding = stats->OutstandingCount();
    }
    const int newMoney = StatManager::ClampValue("Money", money + pay.total());

    const ChangeRows& rows = ctx().rows;
    if (offWorkWorkStatContainer) {
        ChangeRows::Clear(offWorkWorkStatContainer);
        SpawnWorkStatRow("WorkStatus", status);
        SpawnWorkStatRow("WorkQuality", quality);
    }
    if (offWorkRatingContainer) {
        ChangeRows::Clear(offWorkRatingContainer);
        const auto* t = rows.workRatingTemplate ? rows.workRatingTemplate : rows.workStatTemplate;
        const AttriIcons* icons = rows.attriIcons;
        StatChangeRow* row = icons ? rows.Spawn(offWorkRatingContainer, t) : nullptr;
        if (row) {
            row->SetupWorkRating(icons->GetIcon("WorkDaySummary"), AttriIcons::GetDisplayName("WorkDaySummary"),
                                 pay.rating, 100, 0, 0, icons->iconUp, icons->iconDown);
        }
    }

    ui::SetText(offWorkSummaryText, pay.grade);
    ui::SetText(offWorkDaySalaryText, "¥" + engine::text::FormatMoney(pay.base));
    ui::SetText(offWorkBaseSalaryText, "基础工资：¥" + engine::text::FormatMoney(pay.base));
    ui::SetText(offWorkBonusSalaryText, "绩效工资：¥" + engine::text::FormatMoney(pay.bonus));
    ui::SetText(offWorkTotalSalaryText, "合计工资：¥" + engine::text::FormatMoney(pay.total()));
    ui::SetText(offWorkMoneyChangeText, fmt::format("当前金钱：¥{} + ¥{} = ¥{}", engine::text::FormatMoney(money),
                                                    engine::text::FormatMoney(pay.total()),
                                                    engine::text::FormatMoney(newMoney)));
    ui::SetText(offWorkOutstandingText, fmt::format("累计卓越：{} 次", outstanding));

    _pendingSettlement = pay;
    _isOffWorkSettlement = true;

    ui::SetShown(btnOffWorkOvertime, false);
}

void Settlement::SpawnWorkStatRow(const std::string& statName, int value)
{
    const ChangeRows& rows = ctx().rows;
    const AttriIcons* icons = rows.attriIcons;
    if (!icons) return;
    if (StatChangeRow* row = rows.Spawn(offWorkWorkStatContainer, rows.workStatTemplate)) {
        row->SetupWorkStat(icons->GetIcon(statName), AttriIcons::GetDisplayName(statName), value, value, 100, 0, 0,
                           icons->iconUp, icons->iconDown, BUFF_COLOR_HEX);
    }
}

void Settlement::OnConfirm()
{
    // Both confirm buttons and a double tap land here; the day is paid once.
    if (!_isOffWorkSettlement) return;
    ui::SetShown(offWorkPanel, false);
    StatManager* stats = ctx().statManager;
    const int increase = stats ? _pendingSettlement.Pay(*stats) : 0;
    CheckOtherAchievements();

    if (increase <= 0) {
        ContinueOffWorkFlow();
        return;
    }
    if (increase == 50 && stats && stats->OutstandingCount() != 1) {
        engine::Log::Info("[DaySalary] 累计卓越{}次 +{} (日薪现为 {})", stats->OutstandingCount(), 50,
                          stats->DaySalary());
        ContinueOffWorkFlow();
        return;
    }
    ShowSalaryIncreaseNotice(increase);
}

void Settlement::OnOvertime()
{
    ui::SetShown(offWorkPanel, false);
    _isOffWorkSettlement = false;
    EventManager* events = ctx().eventManager;
    if (!events) return;
    events->SetSkipOffWorkUntil2200();
    if (EventPtr evt = events->PickFromCategory("111", "")) events->ForceNextEvent(evt);
}

void Settlement::CheckOtherAchievements()
{
    const StatManager* stats = ctx().statManager;
    if (!stats || !ctx().achManager || !ctx().gameManager) return;
    const int daySalary = stats->DaySalary();
    const int outstanding = stats->OutstandingCount();
    for (const OtherAchievement& a : OTHER_ACHIEVEMENTS) {
        CollectIf((a.byOutstanding ? outstanding : daySalary) >= a.threshold, a.id, a.title, a.desc);
    }
}

void Settlement::CollectIf(bool condition, const std::string& endingId, const std::string& title,
                           const std::string& desc)
{
    if (!condition || !ctx().achManager || !ctx().gameManager) return;
    const auto& unlocked = ctx().achManager->UnlockedEndings();
    if (std::find(unlocked.begin(), unlocked.end(), endingId) != unlocked.end()) return;
    ctx().gameManager->UnlockAchievement(endingId);
    _pendingOtherAchievements.emplace_back(title, desc);
}

std::string Settlement::GetSalaryAchievementId(int increase)
{
    if (increase >= 50) return "Salary_Outstanding";
    if (increase >= 30) return "Salary_Excellent";
    if (increase >= 20) return "Salary_Good";
    if (increase >= 1) return "Salary_Qualify";
    return {};
}

std::string Settlement::GetSalaryNoticeMessage(int increase)
{
    if (increase >= 50) return "第一次获得卓越评级，日薪+50！你就是公司的传奇。";
    if (increase >= 30) return "第一次获得优秀评级，日薪+30！你已经是团队的中坚力量。";
    if (increase >= 20) return "第一次获得良好评级，日薪+20！表现不错，继续加油。";
    if (increase >= 1) return "第一次工作合格，居然涨工资了！日薪+10，以后要更努力了。";
    return {};
}

void Settlement::ShowSalaryIncreaseNotice(int increase)
{
    ctx().prompts.Ask(Prompt(Question::SalaryRaise, SALARY_TITLE, GetSalaryNoticeMessage(increase), SALARY_OK,
                             [this] { ContinueOffWorkFlow(); }));
    const std::string achievementId = GetSalaryAchievementId(increase);
    if (!achievementId.empty() && ctx().gameManager) ctx().gameManager->UnlockAchievement(achievementId);
}

void Settlement::ContinueOffWorkFlow()
{
    const int rating = ctx().statManager ? ctx().statManager->WorkDaySummary() : 0;
    if (rating >= PASSING_RATING) {
        if (!_pendingOtherAchievements.empty()) {
            ShowPendingAchievementPopup();
        } else {
            ContinueOffWorkFlow_AfterAchieve();
        }
        return;
    }
    _isOffWorkSettlement = false;
    _pendingOtherAchievements.clear();
    if (ctx().gameManager) ctx().gameManager->TriggerGameOver("WorkDaySummary");
}

void Settlement::ShowPendingAchievementPopup()
{
    std::string title;
    std::string text;
    if (_pendingOtherAchievements.size() == 1) {
        title = ACHIEVEMENT_TITLE;
        text = fmt::format("<b>{}</b>\n{}", _pendingOtherAchievements[0].first, _pendingOtherAchievements[0].second);
    } else {
        title = fmt::format(ACHIEVEMENTS_TITLE, _pendingOtherAchievements.size());
        for (const auto& [name, desc] : _pendingOtherAchievements) {
            if (!text.empty()) text += '\n';
            text += fmt::format("• <b>{}</b>：{}", name, desc);
        }
    }
    _pendingOtherAchievements.clear();
    ctx().prompts.Ask(
        Prompt(Question::Achievement, title, text, ACHIEVEMENT_OK, [this] { ContinueOffWorkFlow_AfterAchieve(); }));
}

void Settlement::ContinueOffWorkFlow_AfterAchieve()
{
    if (ctx().statManager) ctx().statManager->ResetDailyWork();
    _isOffWorkSettlement = false;
    if (ctx().screen) ctx().screen->UpdateAll();
    EventManager* events = ctx().eventManager;
    if (events) events->ClearSettlementActive();
    if (ctx().gameManager) ctx().gameManager->SetSettlementDoneToday(true);
    if (events) events->RequestNextEvent(events->AfterSettlement());
}

}  // namespace game
