/*
 * Shows the pay for a finished work day and walks the player through what follows it. Show works
 * out the figures and keeps them, and OnConfirm hands those same figures to the game manager,
 * which answers with a raise and earned achievements. The raise notice, if there is one, leads on
 * to the achievement pop-up, and that leads to Close; each prompt continues the chain from its
 * callback. The prompts' callbacks capture this object, so it must outlive them. Overtime leaves
 * the chain early and turns to the event manager instead.
 */
#include "ui/panels/Settlement.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/StatManager.h"
#include "data/ScheduleNames.h"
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

}  // namespace

void Settlement::Wire()
{
    OnClick(btnOffWorkConfirm, [this] { OnConfirm(); });
    OnClick(btnOffWorkOvertime, [this] { OnOvertime(); });
    // The close button confirms too, so dismissing the panel still settles the day.
    OnClick(btnOffWorkClose, [this] { OnConfirm(); });
}

void Settlement::Show()
{
    // Without the panel the settlement flag stays down as well, so OnConfirm has nothing to act
    // on.
    if (!offWorkPanel) return;
    ui::SetShown(offWorkPanel, true);

    int money = 0, status = 0, quality = 0, outstanding = 0;
    WorkSettlement pay;
    // With no stat manager the panel still opens, on zeros and a default settlement.
    if (StatManager* stats = ctx().statManager) {
        pay = WorkSettlement::Of(*stats);
        money = stats->Money();
        status = stats->WorkStatus();
        quality = stats->WorkQuality();
        outstanding = stats->OutstandingCount();
    }
    // A preview only: nothing is paid here. It passes through the clamp for "Money", so the figure
    // after the equals sign below is the clamped one, which need not be the plain sum.
    const int newMoney = StatManager::ClampValue("Money", money + pay.total());

    const ChangeRows& rows = ctx().rows;
    if (offWorkWorkStatContainer) {
        ChangeRows::Clear(offWorkWorkStatContainer);
        SpawnWorkStatRow("WorkStatus", status);
        SpawnWorkStatRow("WorkQuality", quality);
    }
    if (offWorkRatingContainer) {
        ChangeRows::Clear(offWorkRatingContainer);
        // The rating row falls back to the work-stat template when it has none of its own. Without
        // icons no row is spawned and the cleared container stays empty.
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

    // Kept so that the confirm settles the figures the player has read, without working them out
    // again.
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
    GameManager* game = ctx().gameManager;
    if (!game) return;
    const SettlementAwards awards = game->ConfirmSettlement(_pendingSettlement);
    // Queued before the raise notice goes up, because ContinueOffWorkFlow reads the queue once
    // that notice is answered.
    for (const EarnedAchievement& a : awards.earned) _pendingOtherAchievements.emplace_back(a.title, a.desc);
    if (awards.raiseAchievement.empty()) {
        ContinueOffWorkFlow();
        return;
    }
    ShowSalaryIncreaseNotice(awards.raise);
}

// Leaves without ConfirmSettlement or CloseSettlement. The skip is set whether or not an event is
// found; one is forced next only when the work category yields it.
void Settlement::OnOvertime()
{
    ui::SetShown(offWorkPanel, false);
    _isOffWorkSettlement = false;
    EventManager* events = ctx().eventManager;
    if (!events) return;
    events->SetSkipOffWorkUntil2200();
    if (EventPtr evt = events->PickFromCategory(schedule::WORK_CATEGORY, "")) events->ForceNextEvent(evt);
}

std::string Settlement::GetSalaryNoticeMessage(int increase)
{
    // Tested from the highest down, so each threshold covers everything up to the next: 30 and 45
    // both get the +30 text, 10 gets the last one, and 0 or less gives an empty message.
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
}

// A failing day skips the pop-up: the run ends at the close.
void Settlement::ContinueOffWorkFlow()
{
    // Read from the stat manager at this moment, not from the kept settlement; with no manager it
    // counts as 0.
    const int rating = ctx().statManager ? ctx().statManager->WorkDaySummary() : 0;
    if (rating >= PASSING_RATING && !_pendingOtherAchievements.empty()) {
        ShowPendingAchievementPopup();
        return;
    }
    Close();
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
        // One line per achievement, with the break put before every entry but the first, so the
        // text has no stray line at either end.
        for (const auto& [name, desc] : _pendingOtherAchievements) {
            if (!text.empty()) text += '\n';
            text += fmt::format("• <b>{}</b>：{}", name, desc);
        }
    }
    // Emptied only after the title and text are built, since both read the queue.
    _pendingOtherAchievements.clear();
    ctx().prompts.Ask(Prompt(Question::Achievement, title, text, ACHIEVEMENT_OK, [this] { Close(); }));
}

void Settlement::Close()
{
    // The panel's own state is reset before the game manager is called, so nothing that call sets
    // off finds this day's leftovers.
    _isOffWorkSettlement = false;
    _pendingOtherAchievements.clear();
    if (ctx().gameManager) ctx().gameManager->CloseSettlement();
}

}  // namespace game
