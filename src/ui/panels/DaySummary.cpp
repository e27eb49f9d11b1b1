/*
 * Builds the page that closes a day and starts the next one from its button. Show empties the row
 * container, then adds rows from the day changes held by StatManager, each row a copy spawned from
 * one of the templates in ChangeRows. The page reads the stats and changes none of them; moving on
 * is left to GameManager::StartNextDay.
 */
#include "ui/panels/DaySummary.h"

#include <string>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/StatManager.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/ScreenColors.h"
#include "ui/widgets/StatChangeRow.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
void DaySummary::Wire()
{
    OnClick(btnNextDay, [this] {
        // The page is put away before the next day starts, so whatever that start brings up
        // doesn't appear with the summary still open.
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
    // Rows of the previous summary would otherwise stay above the new ones.
    ChangeRows::Clear(daySummaryChangeContainer);
    ui::SetText(daySummaryText, fmt::format("第 {} 天结束", day));
    // The headline is set before this check, so a page that can't build rows still names the day.
    if (!daySummaryChangeContainer || !rows.HasAnyTemplate() || !icons) return;

    const auto changes = stats.GetShownDayChanges();
    const auto up = icons->iconUp;
    const auto down = icons->iconDown;
    // The same list is walked three times to fix the order on the page: life stats, then money,
    // then the work rating, however the list itself is sorted.
    for (const ShownDayChange& c : changes) {
        if (ChangeRows::GroupOf(c.key) != ChangeRows::Group::Life) continue;
        // Net change over the day: a start of 60 and a current value of 45 give -15, whatever ups
        // and downs lay between.
        const int delta = c.change.current - c.change.start;
        if (StatChangeRow* row = rows.Spawn(daySummaryChangeContainer, rows.statChangeTemplate)) {
            row->SetupLifeStat(icons->GetIcon(c.key), std::string(c.label), c.change.start, c.change.current,
                               ChangeRows::GetStatMax(c.key), delta, delta, up, down, LOW_VALUE_HEX);
        }
    }
    for (const ShownDayChange& c : changes) {
        if (c.key != stat::MONEY) continue;
        const int delta = c.change.current - c.change.start;
        if (StatChangeRow* row = rows.Spawn(daySummaryChangeContainer, rows.statChangeTemplate)) {
            row->SetupMoney(icons->GetIcon(c.key), c.change.start, c.change.current, delta, delta, up, down,
                            LOW_VALUE_HEX);
        }
    }
    for (const ShownDayChange& c : changes) {
        if (c.key != stat::WORK_DAY_SUMMARY) continue;
        const int delta = c.change.current - c.change.start;
        // The rating falls back to the plain work template if it has none of its own.
        const auto* rating = rows.workRatingTemplate ? rows.workRatingTemplate : rows.workStatTemplate;
        if (StatChangeRow* row = rows.Spawn(daySummaryChangeContainer, rating)) {
            row->SetupWorkRating(icons->GetIcon(c.key), std::string(c.label), c.change.current,
                                 ChangeRows::GetStatMax(c.key), delta, delta, up, down);
        }
    }
    for (const auto& [stat, change] : stats.GetHiddenDayChanges()) {
        if (StatChangeRow* row = rows.Spawn(daySummaryChangeContainer, rows.hiddenTemplate)) {
            row->SetupHidden(icons->GetIcon(stat), AttriIcons::GetDisplayName(stat), change.start, change.current, up,
                             down);
        }
    }
    ui::SetText(daySummaryYesNoText, fmt::format("是 {} / 否 {}", stats.YesCount(), stats.NoCount()));
}

}  // namespace game
