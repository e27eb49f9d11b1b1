// The day summary at the end of a day and the work summary when the work day is over.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/StatManager.h"
#include "event/EventManager.h"
#include "ui/AttriIcons.h"
#include "ui/GameUI.h"
#include "ui/ScreenColors.h"
#include "ui/StatChangeRow.h"
#include "ui/ScrollingText.h"
#include "ui/WidgetOps.h"

namespace game {
namespace {

// One row of the lookup table. Both views point at string literals, so they stay valid for the
// whole run.
struct DisplayAlias {
    std::string_view display;
    std::string_view stat;
};

// Several display names may lead to one internal name: "体力" and "饥饿" both give "Power". The size
// has to follow the rows: one row too many does not compile, and one too few leaves an empty pair
// that would match an empty display name.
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

// Takes the first exact match. A name that is not in the table comes back unchanged, so "月薪" gives
// "Salary" while an internal name such as "Money" passes straight through.
std::string GameUI::StatDisplayToInternal(std::string_view display)
{
    for (const DisplayAlias& a : DISPLAY_TO_STAT) {
        if (a.display == display) return std::string(a.stat);
    }
    return std::string(display);
}

bool GameUI::HasAnyStatTemplate() const
{
    return workStatTemplate || moneyTemplate || hiddenTemplate || npcTemplate || statChangeTemplate;
}

// Rebuilds the list of changes from nothing on each call. The panel and its title are set before
// the checks, so the day's end is visible even when no rows can be made.
void GameUI::ShowDaySummary(int day, StatManager& stats)
{
    ui::SetShown(daySummaryPanel, true);
    ClearContainer(daySummaryChangeContainer);
    ui::SetText(daySummaryText, fmt::format("第 {} 天结束", day));
    // The icons are dereferenced for each row below, so they must exist before any loop starts.
    if (!daySummaryChangeContainer || !HasAnyStatTemplate() || !attriIcons) return;

    // The changes are walked three times, once per kind of row. That fixes the order on screen as
    // life stats, money, work rating, whatever order the changes come in.
    const auto changes = stats.GetDayChanges();
    const auto up = attriIcons->iconUp;
    const auto down = attriIcons->iconDown;
    for (const auto& [display, change] : changes) {
        const std::string stat = StatDisplayToInternal(display);
        // LifeStats is searched with the internal name, while the row is still given the display
        // name to show.
        if (!std::count(LifeStats.begin(), LifeStats.end(), stat)) continue;
        // Signed change over the day: a start of 60 and a current value of 45 give -15. The row
        // takes it for both of its delta parameters.
        const int delta = change.current - change.start;
        if (StatChangeRow* row = SpawnRow(daySummaryChangeContainer, statChangeTemplate, nullptr)) {
            row->SetupLifeStat(attriIcons->GetIcon(stat), display, change.start, change.current, GetStatMax(stat),
                               delta, delta, up, down, LOW_VALUE_HEX);
        }
    }
    for (const auto& [display, change] : changes) {
        if (StatDisplayToInternal(display) != "Money") continue;
        const int delta = change.current - change.start;
        if (StatChangeRow* row = SpawnRow(daySummaryChangeContainer, statChangeTemplate, nullptr)) {
            row->SetupMoney(attriIcons->GetIcon("Money"), change.start, change.current, delta, delta, up, down,
                            LOW_VALUE_HEX);
        }
    }
    for (const auto& [display, change] : changes) {
        const std::string stat = StatDisplayToInternal(display);
        if (stat != "WorkDaySummary") continue;
        const int delta = change.current - change.start;
        // The rating row prefers its own template and falls back to the general work one.
        const Template* rating = workRatingTemplate ? workRatingTemplate : workStatTemplate;
        if (StatChangeRow* row = SpawnRow(daySummaryChangeContainer, rating, nullptr)) {
            row->SetupWorkRating(attriIcons->GetIcon(stat), display, change.current, GetStatMax(stat), delta, delta,
                                 up, down);
        }
    }
    // Hidden changes are already keyed by internal name, so the translation runs the other way
    // here: the display name is looked up for the row.
    for (const auto& [stat, change] : stats.GetHiddenDayChanges()) {
        if (StatChangeRow* row = SpawnRow(daySummaryChangeContainer, hiddenTemplate, nullptr)) {
            row->SetupHidden(attriIcons->GetIcon(stat), AttriIcons::GetDisplayName(stat), change.start,
                             change.current, up, down);
        }
    }
    ui::SetText(daySummaryYesNoText, fmt::format("YES:{}  NO:{}", stats.YesCount(), stats.NoCount()));
}

void GameUI::OnNextDayClicked()
{
    ui::SetShown(daySummaryPanel, false);
    if (gameManager) gameManager->StartNextDay();
}

// The panel is filled before the sequence starts, so the sequence's steps work on a panel that is
// already reset.
void GameUI::StartWorkSummary(int workProgress)
{
    ShowWorkSummary(workProgress);
    StartSequence(ProcessWorkSummary());
}

// Resets each part of the result panel that it does not use, because rows, tips or yes/no buttons
// set earlier would otherwise stay visible. Of the four buttons only btnCloseResult remains.
void GameUI::ShowWorkSummary(int workProgress)
{
    if (!resultPanel) return;
    SetResultPanelOpen(true);
    resultPanel->SetActive(true);
    ui::SetText(resultTitleText, "工作完成度");
    // 100 is the first value that counts as finished: 99 gives the "99/100" text, 100 and above
    // give the closing one.
    ui::ShowBodyText(resultDesText, workProgress < 100 ? fmt::format("今日工作完成度: {}/100，未达标", workProgress)
                                                  : std::string("今日工作已完成，辛苦了！"));
    ui::SetPicture(resultImage, std::nullopt);
    ClearChangeRows();
    ui::SetShown(tipsText, false);
    ui::SetShown(resultText, false);
    ui::SetShown(btnCloseResult, true);
    ui::SetShown(btnCloseSpecialResult, false);
    ui::SetShown(btnYes, false);
    ui::SetShown(btnNo, false);
}

}  // namespace game
