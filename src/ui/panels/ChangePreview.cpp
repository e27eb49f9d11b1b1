/*
 * Shows what a choice would change, using the stats and the clock as they stand now. Show spreads
 * the modifiers over the tips, the clock, the life stat display and the row containers, and
 * RevealRows then fades in whatever rows it finds there. Because it collects the children of the
 * containers and not just new rows, ClearRows has to come before each Show. Hide covers the clock,
 * life stats and tips but leaves the rows to ClearRows.
 */
#include "ui/panels/ChangePreview.h"

#include <algorithm>

#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "data/StatTable.h"
#include "engine/Portability.h"
#include "engine/widgets/Motion.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/WidgetOps.h"

namespace game {

void ChangePreview::Show(const std::vector<StatModifier>& modifiers, const std::string& npcRelation, int timeCost)
{
    ShowBuffTips(modifiers);
    UpdateTimeClock(timeCost);
    UpdateLifeStats(modifiers);
    const ChangeRows& rows = ctx().rows;
    rows.SpawnWorkRows(modifiers, Into(workContainer));
    rows.SpawnMoneyRow(modifiers, Into(moneyContainer));
    rows.SpawnOtherRows(modifiers, Into(otherContainer));
    if (!npcRelation.empty()) rows.SpawnNpcRows(npcRelation, Into(npcContainer));
    RevealRows();
}

void ChangePreview::RevealRows()
{
    // Where the rows went: a group without a container of its own shares the general one.
    std::vector<Container*> into;
    // Groups without a container of their own all resolve to changeContainer, so duplicates are
    // dropped; with no own container at all, its rows would otherwise be collected four times.
    for (Container* c : {Into(workContainer), Into(moneyContainer), Into(otherContainer), Into(npcContainer)}) {
        if (c && std::find(into.begin(), into.end(), c) == into.end()) into.push_back(c);
    }
    std::vector<engine::widgets::Widget*> spawned;
    engine::widgets::WidgetTree* tree = nullptr;
    for (Container* c : into) {
        tree = c->tree();
        for (const auto& row : c->children()) spawned.push_back(row.get());
    }
    if (!tree || spawned.empty()) return;
    // The sequence is both tracked by the tree and kept in _reveal, so that ClearRows can stop it.
    _reveal = tree->Track(ctx().StartSequence(engine::widgets::RevealInTurn(std::move(spawned))));
}

void ChangePreview::ClearRows()
{
    // The fade holds plain pointers to the rows, so it has to end before the rows are cleared
    // away.
    _reveal.Stop();
    for (Container* c : {workContainer, moneyContainer, otherContainer, npcContainer, changeContainer}) {
        ChangeRows::Clear(c);
    }
}

void ChangePreview::Hide()
{
    if (timeClockDisplay) timeClockDisplay->Hide();
    if (lifeStatDisplay) {
        lifeStatDisplay->ClearDeltas();
        ui::SetShown(ui::WidgetOf(*lifeStatDisplay), false);
    }
    ui::SetShown(tipsText, false);
}

void ChangePreview::HideTips() { ui::SetShown(tipsText, false); }

void ChangePreview::ShowClockOnly()
{
    Hide();
    // A cost of 0 minutes draws the current time with no change on it.
    UpdateTimeClock(0);
}

void ChangePreview::ShowLifeStats()
{
    if (lifeStatDisplay) ui::SetShown(ui::WidgetOf(*lifeStatDisplay), true);
}

void ChangePreview::ShowBuffTips(const std::vector<StatModifier>& modifiers)
{
    if (!tipsText) return;
    const StatManager* stats = ctx().statManager;
    const auto tips = stats ? stats->GetBuffTipsForModifiers(modifiers) : std::nullopt;
    if (!tips || tips->empty()) {
        tipsText->SetActive(false);
        return;
    }
    std::string text;
    for (const std::string& line : *tips) {
        if (!text.empty()) text += "\n";
        text += line;
    }
    ui::ShowText(tipsText, text);
}

void ChangePreview::UpdateTimeClock(int deltaMinutes)
{
    if (!timeClockDisplay) return;
    const TimeManager* time = ctx().timeManager;
    // Without a TimeManager the clock shows 9:00.
    const int hour = time ? time->CurrentHour() : 9;
    const int minute = time ? time->CurrentMinute() : 0;
    timeClockDisplay->Show(hour, minute, deltaMinutes);
}

void ChangePreview::UpdateLifeStats(const std::vector<StatModifier>& modifiers)
{
    if (!lifeStatDisplay) return;
    const StatManager* stats = ctx().statManager;
    // Marks of the last preview go first, since the calls below set only this one's.
    lifeStatDisplay->ClearDeltas();
    std::vector<std::string_view> touched;
    for (const StatModifier& m : modifiers) {
        if (ChangeRows::GroupOf(m.statName) != ChangeRows::Group::Life) continue;
        // Stored as the key from KeyOf, the form in which the loop over STATS compares it.
        touched.push_back(ChangeRows::KeyOf(m.statName));
        const ChangeRows::Prediction p = ChangeRows::Predict(stats, m);
        lifeStatDisplay->UpdateStat(m.statName, p.oldVal, p.newVal, ChangeRows::GetStatMax(m.statName), m.delta,
                                    p.effective);
    }
    for (const StatDef& s : STATS) {
        if (ChangeRows::GroupOf(s.key) != ChangeRows::Group::Life || port::ranges::find(touched, s.key) != touched.end()) {
            continue;
        }
        // A life stat that no modifier touches is still refreshed, with the same old and new
        // value: 60 to 60, delta 0.
        const int current = stats ? stats->GetStatValue(s.key) : 0;
        lifeStatDisplay->UpdateStat(s.key, current, current, s.max, 0, 0);
    }
}

}  // namespace game
