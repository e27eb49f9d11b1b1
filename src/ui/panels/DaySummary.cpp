#include "ui/panels/DaySummary.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/StatManager.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/ScreenColors.h"
#include "ui/widgets/StatChangeRow.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

struct DisplayAlias {
    std::string_view display;
    std::string_view stat;
};

constexpr std::array<DisplayAlias, 14> DISPLAY_TO_STAT = {{
    {"体力", "Power"},
    {"饥饿", "Power"},
    {"精力", "Spirit"},
    {"心情", "Spirit"},
    {"健康", "Health"},
    {"工作进度", "WorkStatus"},
    {"工作状态", "WorkStatus"},
    {"工作质量", "WorkQuality"},
    {"工作评分", "WorkDaySummary"},
    {"金钱", "Money"},
    {"月薪", "Salary"},
    {"工资", "Salary"},
    {"日薪", "DaySalary"},
    {"绩效", "Performance"},
}};

}  // namespace

std::string DaySummary::StatDisplayToInternal(std::string_view display)
{
    for (const DisplayAlias& a : DISPLAY_TO_STAT) {
        if (a.display == display) return std::string(a.stat);
    }
    return std::string(display);
}

void DaySummary::Wire()
{
    OnClick(btnNextDay, [this] {
        ui::SetShown(daySummaryPanel, false);
        if (ctx().gameManager) ctx().gameManager->StartNextDay();
    });
}

void DaySummary::OnSceneStart() { ui::SetShown(daySummaryPanel, false); }

void DaySummary::Show(int day, StatManager& stats)
{
    const ChangeRows& rows = ctx().rows;
    const AttriIcons* icons = rows.attriIcons;
    ui::SetShown(daySummaryPanel, true);
    ChangeRows::Clear(daySummaryChangeContainer);
    ui::SetText(daySummaryText, fmt::format("第 {} 天结束", day));
    if (!daySummaryChangeContainer || !rows.HasAnyTemplate() || !icons) return;

    const auto changes = stats.GetDayChanges();
    const auto up = icons->iconUp;
    const auto down = icons->iconDown;
    for (const auto& [display, change] : changes) {
        const std::string stat = StatDisplayToInternal(display);
        if (!ChangeRows::InGroup(ChangeRows::LifeStats, stat)) continue;
        const int delta = change.current - change.start;
        if (StatChangeRow* row = rows.Spawn(daySummaryChangeContainer, rows.statChangeTemplate)) {
            row->SetupLifeStat(icons->GetIcon(stat), display, change.start, change.current,
                               ChangeRows::GetStatMax(stat), delta, delta, up, down, LOW_VALUE_HEX);
        }
    }
    for (const auto& [display, change] : changes) {
        if (StatDisplayToInternal(display) != "Money") continue;
        const int delta = change.current - change.start;
        if (StatChangeRow* row = rows.Spawn(daySummaryChangeContainer, rows.statChangeTemplate)) {
            row->SetupMoney(icons->GetIcon("Money"), change.start, change.current, delta, delta, up, down,
                            LOW_VALUE_HEX);
        }
    }
    for (const auto& [display, change] : changes) {
        const std::string stat = StatDisplayToInternal(display);
        if (stat != "WorkDaySummary") continue;
        const int delta = change.current - change.start;
        const auto* rating = rows.workRatingTemplate ? rows.workRatingTemplate : rows.workStatTemplate;
        if (StatChangeRow* row = rows.Spawn(daySummaryChangeContainer, rating)) {
            row->SetupWorkRating(icons->GetIcon(stat), display, change.current, ChangeRows::GetStatMax(stat), delta,
                                 delta, up, down);
        }
    }
    for (const auto& [stat, change] : stats.GetHiddenDayChanges()) {
        if (StatChangeRow* row = rows.Spawn(daySummaryChangeContainer, rows.hiddenTemplate)) {
            row->SetupHidden(icons->GetIcon(stat), AttriIcons::GetDisplayName(stat), change.start, change.current, up,
                             down);
        }
    }
    ui::SetText(daySummaryYesNoText, fmt::format("YES:{}  NO:{}", stats.YesCount(), stats.NoCount()));
}

}  // namespace game
