// The preview of a choice: life stats, clock face, buff tips and one row per other change.
// It reads current values and predicts the new ones; nothing is applied here.

#include <algorithm>

#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"
#include "ui/AttriIcons.h"
#include "ui/GameUI.h"
#include "ui/LifeStatDisplay.h"
#include "ui/ScreenColors.h"
#include "ui/StatChangeRow.h"
#include "ui/TimeClockDisplay.h"
#include "ui/WidgetOps.h"

namespace game {
namespace {

// Exact, case-sensitive match. The group lists decide which part of the preview a stat lands in,
// so a misspelt name falls through to SpawnOtherRows.
bool InGroup(const std::vector<std::string>& group, std::string_view stat)
{
    return std::find(group.begin(), group.end(), stat) != group.end();
}

// The effective value is the delta after buffs but before clamping, so newVal minus oldVal can be
// smaller than it when the stat is near a limit.
struct Prediction {
    int oldVal = 0;
    int effective = 0;
    int newVal = 0;
};

// Works out one modifier alone, starting from the stat's current value: buffs first, then the
// clamp. With a limit of 100, an old value of 95 and an effective delta of 10 give a newVal of 100
// while effective stays 10. Without a StatManager the old value counts as 0 and the delta goes
// through unbuffed and unclamped.
Prediction Predict(const StatManager* stats, const StatModifier& m)
{
    if (!stats) return {0, m.delta, m.delta};
    const int oldVal = stats->GetStatValue(m.statName);
    const int effective = stats->GetEffectiveDelta(m.delta);
    return {oldVal, effective, StatManager::ClampValue(m.statName, oldVal + effective)};
}

}  // namespace

// Three stats have limits of their own; any other name, known or not, gets MAX_STAT.
int GameUI::GetStatMax(std::string_view statName)
{
    if (statName == "Money") return StatManager::MAX_MONEY;
    if (statName == "Salary") return StatManager::MAX_SALARY;
    if (statName == "Performance") return StatManager::MAX_PERF;
    return StatManager::MAX_STAT;
}

void GameUI::ShowStatChanges(const ChoiceOption& opt)
{
    ShowStatChangesAuto(opt.statModifiers, opt.npcRelation, opt.timeCostMinutes);
}

// Clears the rows of the last preview, then lets each helper pick its own stats out of the same
// modifier list. Life stats update a fixed display in place, while the others spawn rows, which
// would pile up without the clearing.
void GameUI::ShowStatChangesAuto(const std::vector<StatModifier>& modifiers, const std::string& npcRelation,
                                 int timeCost)
{
    ClearChangeRows();
    ShowBuffTips(modifiers);
    UpdateTimeClock(timeCost);
    UpdateLifeStats(modifiers);
    SpawnWorkRows(modifiers);
    SpawnMoneyRow(modifiers);
    SpawnOtherRows(modifiers);
    if (!npcRelation.empty()) SpawnNpcRows(npcRelation);
}

void GameUI::ClearChangeRows()
{
    // The shared changeContainer is in the list because SpawnRow falls back to it when a group has
    // no container of its own. Unset containers may stay in the list, since ClearContainer skips
    // null.
    for (Container* c : {workContainer, moneyContainer, otherContainer, npcContainer, changeContainer,
                         specialChangeContainer}) {
        ClearContainer(c);
    }
}

void GameUI::ClearContainer(Container* container)
{
    if (container) container->DestroyChildren();
}

// Having no StatManager, no result or an empty list all hide the label, so tips from an earlier
// choice do not stay on screen.
void GameUI::ShowBuffTips(const std::vector<StatModifier>& modifiers)
{
    if (!tipsText) return;
    const auto tips = statManager ? statManager->GetBuffTipsForModifiers(modifiers) : std::nullopt;
    if (!tips || tips->empty()) {
        tipsText->SetActive(false);
        return;
    }
    std::string text;
    for (const std::string& line : *tips) {
        // The line break goes in front of every tip but the first, which leaves no blank line at
        // the end.
        if (!text.empty()) text += "\n";
        text += line;
    }
    ui::ShowText(tipsText, text);
}

// Passes the current time and the cost to the clock face without advancing the time. With no
// TimeManager the clock starts from 9:00.
void GameUI::UpdateTimeClock(int deltaMinutes)
{
    if (!timeClockDisplay) return;
    const int hour = timeManager ? timeManager->CurrentHour() : 9;
    const int minute = timeManager ? timeManager->CurrentMinute() : 0;
    timeClockDisplay->Show(hour, minute, deltaMinutes);
}

// Runs in two passes: stats the choice changes get their prediction, then the remaining life stats
// are set to their current value with a zero delta. The second pass keeps the display up to date
// for stats the choice leaves alone.
void GameUI::UpdateLifeStats(const std::vector<StatModifier>& modifiers)
{
    if (!lifeStatDisplay) return;
    lifeStatDisplay->ClearDeltas();
    std::vector<std::string> touched;
    for (const StatModifier& m : modifiers) {
        if (!InGroup(LifeStats, m.statName)) continue;
        touched.push_back(m.statName);
        const Prediction p = Predict(statManager, m);
        lifeStatDisplay->UpdateStat(m.statName, p.oldVal, p.newVal, GetStatMax(m.statName), m.delta, p.effective);
    }
    for (const std::string& stat : LifeStats) {
        if (InGroup(touched, stat)) continue;
        const int current = statManager ? statManager->GetStatValue(stat) : 0;
        lifeStatDisplay->UpdateStat(stat, current, current, GetStatMax(stat), 0, 0);
    }
}

// Container and template are chosen separately. An explicit target wins over the group's own
// container, which wins over changeContainer; the template falls back from the group's own to
// statChangeTemplate. The result is null if either is missing or the new widget carries no
// StatChangeRow, so callers must test it.
StatChangeRow* GameUI::SpawnRow(Container* own, const Template* ownTemplate, Container* into) const
{
    Container* container = into ? into : (own ? own : changeContainer);
    const Template* rowTemplate = ownTemplate ? ownTemplate : statChangeTemplate;
    if (!container || !rowTemplate) return nullptr;
    engine::widgets::Widget* row = rowTemplate->Instantiate(*container);
    return row ? row->GetComponent<StatChangeRow>() : nullptr;
}

// Hands the row both the raw and the buffed delta along with the clamped result. Icons come from
// attriIcons, so without it no rows are made; the other row builders keep the same rule.
void GameUI::SpawnWorkRows(const std::vector<StatModifier>& modifiers, Container* into)
{
    if (!attriIcons) return;
    for (const StatModifier& m : modifiers) {
        if (!InGroup(WorkStats, m.statName)) continue;
        const Prediction p = Predict(statManager, m);
        if (StatChangeRow* row = SpawnRow(workContainer, workStatTemplate, into)) {
            row->SetupWorkStat(attriIcons->GetIcon(m.statName), AttriIcons::GetDisplayName(m.statName), p.oldVal,
                               p.newVal, GetStatMax(m.statName), m.delta, p.effective, attriIcons->iconUp,
                               attriIcons->iconDown, BUFF_COLOR_HEX);
        }
    }
}

// Same path as the work rows, except that the money row is given neither a display name nor a
// maximum.
void GameUI::SpawnMoneyRow(const std::vector<StatModifier>& modifiers, Container* into)
{
    if (!attriIcons) return;
    for (const StatModifier& m : modifiers) {
        if (!InGroup(MoneyStats, m.statName)) continue;
        const Prediction p = Predict(statManager, m);
        if (StatChangeRow* row = SpawnRow(moneyContainer, moneyTemplate, into)) {
            row->SetupMoney(attriIcons->GetIcon(m.statName), p.oldVal, p.newVal, m.delta, p.effective,
                            attriIcons->iconUp, attriIcons->iconDown, BUFF_COLOR_HEX);
        }
    }
}

void GameUI::SpawnOtherRows(const std::vector<StatModifier>& modifiers, Container* into)
{
    if (!attriIcons) return;
    for (const StatModifier& m : modifiers) {
        // Catches whatever the three groups leave over, so a stat missing from all the lists still
        // gets a row.
        if (InGroup(LifeStats, m.statName) || InGroup(WorkStats, m.statName) || InGroup(MoneyStats, m.statName)) {
            continue;
        }
        const Prediction p = Predict(statManager, m);
        StatChangeRow* row = SpawnRow(otherContainer, hiddenTemplate, into);
        if (!row) continue;
        const auto icon = attriIcons->GetIcon(m.statName);
        const std::string name = AttriIcons::GetDisplayName(m.statName);
        // Equal deltas mean no buff changed the value, so the plain row is enough. This is also
        // the path taken without a StatManager, where Predict returns the delta as it came.
        if (p.effective == m.delta) {
            row->SetupHidden(icon, name, p.oldVal, p.newVal, attriIcons->iconUp, attriIcons->iconDown);
        } else {
            // The result as it would be without buffs, clamped like the real one so the two can be
            // compared. An old value of 50, a delta of 10 and an effective delta of 15 give 60
            // here and 65 in newVal, if no limit cuts in.
            const int baseNew = statManager ? StatManager::ClampValue(m.statName, p.oldVal + m.delta) : p.oldVal + m.delta;
            row->SetupHiddenWithBuff(icon, name, p.oldVal, baseNew, p.newVal, attriIcons->iconUp,
                                     attriIcons->iconDown, BUFF_COLOR_HEX);
        }
    }
}

// Splits the relation text into colleague and delta pairs and makes one row for each. Relation
// deltas go through the same buff calculation as stats but are clamped to the affinity range.
// Without an NPCManager the old value counts as 0.
void GameUI::SpawnNpcRows(const std::string& npcRelation, Container* into)
{
    if (!attriIcons) return;
    const engine::ResourceLookup* resources = scene().services().resources;
    for (const NpcRelationPair& pair : NPCManager::ParseNpcRelationPairs(npcRelation)) {
        const int effective = statManager ? statManager->GetEffectiveDelta(pair.delta) : pair.delta;
        const int oldVal = npcManager ? npcManager->GetAffinity(pair.npcId) : 0;
        const int newVal = std::clamp(oldVal + effective, NPCManager::MIN_AFFINITY, NPCManager::MAX_AFFINITY);
        const NpcDef* def = NPCManager::GetDef(pair.npcId);
        std::optional<Picture> portrait;
        // The portrait is optional: a colleague without a definition or image name gets a row with
        // none. An id that has no definition is shown as the name itself.
        if (def && !def->imageName.empty()) portrait = Picture::Find(resources, "NpcImage/" + def->imageName);
        if (StatChangeRow* row = SpawnRow(npcContainer, npcTemplate, into)) {
            row->SetupNpcRelation(attriIcons->GetIcon("Relate"), def ? def->name : pair.npcId, oldVal, newVal,
                                  pair.delta, effective, attriIcons->iconUp, attriIcons->iconDown, BUFF_COLOR_HEX,
                                  portrait);
        }
    }
}

}  // namespace game
