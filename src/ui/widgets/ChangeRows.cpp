#include "ui/widgets/ChangeRows.h"

#include <algorithm>
#include <optional>

#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "ui/widgets/ScreenColors.h"
#include "ui/widgets/StatChangeRow.h"

namespace game {
ChangeRows::Prediction ChangeRows::Predict(const StatManager* stats, const StatModifier& m)
{
    return stats ? stats->Preview(m) : Prediction{0, m.delta, m.delta};
}

const std::vector<std::string> ChangeRows::LifeStats = {"Power", "Spirit", "Health"};
const std::vector<std::string> ChangeRows::WorkStats = {"WorkProgress", "WorkStatus", "WorkQuality", "Performance"};
const std::vector<std::string> ChangeRows::MoneyStats = {"Money", "Salary", "DaySalary"};

bool ChangeRows::InGroup(const std::vector<std::string>& group, std::string_view stat)
{
    return std::find(group.begin(), group.end(), stat) != group.end();
}

int ChangeRows::GetStatMax(std::string_view statName)
{
    if (statName == "Money") return StatManager::MAX_MONEY;
    if (statName == "Salary") return StatManager::MAX_SALARY;
    if (statName == "Performance") return StatManager::MAX_PERF;
    return StatManager::MAX_STAT;
}

StatChangeRow* ChangeRows::Spawn(Container* container, const Template* rowTemplate) const
{
    if (!rowTemplate) rowTemplate = statChangeTemplate;
    if (!container || !rowTemplate) return nullptr;
    engine::widgets::Widget* row = rowTemplate->Instantiate(*container);
    return row ? row->GetComponent<StatChangeRow>() : nullptr;
}

bool ChangeRows::HasAnyTemplate() const
{
    return workStatTemplate || moneyTemplate || hiddenTemplate || npcTemplate || statChangeTemplate;
}

void ChangeRows::Clear(Container* container)
{
    if (container) container->DestroyChildren();
}

void ChangeRows::SpawnWorkRows(const std::vector<StatModifier>& modifiers, Container* into) const
{
    if (!attriIcons) return;
    for (const StatModifier& m : modifiers) {
        if (!InGroup(WorkStats, m.statName)) continue;
        const Prediction p = Predict(stats, m);
        if (StatChangeRow* row = Spawn(into, workStatTemplate)) {
            row->SetupWorkStat(attriIcons->GetIcon(m.statName), AttriIcons::GetDisplayName(m.statName), p.oldVal,
                               p.newVal, GetStatMax(m.statName), m.delta, p.effective, attriIcons->iconUp,
                               attriIcons->iconDown, BUFF_COLOR_HEX);
        }
    }
}

void ChangeRows::SpawnMoneyRow(const std::vector<StatModifier>& modifiers, Container* into) const
{
    if (!attriIcons) return;
    for (const StatModifier& m : modifiers) {
        if (!InGroup(MoneyStats, m.statName)) continue;
        const Prediction p = Predict(stats, m);
        if (StatChangeRow* row = Spawn(into, moneyTemplate)) {
            row->SetupMoney(attriIcons->GetIcon(m.statName), p.oldVal, p.newVal, m.delta, p.effective,
                            attriIcons->iconUp, attriIcons->iconDown, BUFF_COLOR_HEX);
        }
    }
}

void ChangeRows::SpawnOtherRows(const std::vector<StatModifier>& modifiers, Container* into) const
{
    if (!attriIcons) return;
    for (const StatModifier& m : modifiers) {
        if (InGroup(LifeStats, m.statName) || InGroup(WorkStats, m.statName) || InGroup(MoneyStats, m.statName)) {
            continue;
        }
        const Prediction p = Predict(stats, m);
        StatChangeRow* row = Spawn(into, hiddenTemplate);
        if (!row) continue;
        const auto icon = attriIcons->GetIcon(m.statName);
        const std::string name = AttriIcons::GetDisplayName(m.statName);
        if (p.effective == m.delta) {
            row->SetupHidden(icon, name, p.oldVal, p.newVal, attriIcons->iconUp, attriIcons->iconDown);
        } else {
            const int baseNew = stats ? StatManager::ClampValue(m.statName, p.oldVal + m.delta) : p.oldVal + m.delta;
            row->SetupHiddenWithBuff(icon, name, p.oldVal, baseNew, p.newVal, attriIcons->iconUp,
                                     attriIcons->iconDown, BUFF_COLOR_HEX);
        }
    }
}

void ChangeRows::SpawnNpcRows(const std::string& npcRelation, Container* into) const
{
    if (!attriIcons) return;
    for (const NpcRelationPair& pair : NPCManager::ParseNpcRelationPairs(npcRelation)) {
        const int effective = stats ? stats->GetEffectiveDelta(pair.delta) : pair.delta;
        const int oldVal = npcs ? npcs->GetAffinity(pair.npcId) : 0;
        const int newVal = std::clamp(oldVal + effective, NPCManager::MIN_AFFINITY, NPCManager::MAX_AFFINITY);
        const NpcDef* def = NPCManager::GetDef(pair.npcId);
        std::optional<engine::widgets::Picture> portrait;
        if (def && !def->imageName.empty()) portrait = engine::widgets::Picture::Find(resources, "NpcImage/" + def->imageName);
        if (StatChangeRow* row = Spawn(into, npcTemplate)) {
            row->SetupNpcRelation(attriIcons->GetIcon("Relate"), def ? def->name : pair.npcId, oldVal, newVal,
                                  pair.delta, effective, attriIcons->iconUp, attriIcons->iconDown, BUFF_COLOR_HEX,
                                  portrait);
        }
    }
}

}  // namespace game
