/*
 * Turns stat and relation changes into rows of widgets with a value before and after. The three
 * methods that take modifiers can be given the same list: each walks all of it and picks its own
 * group by GroupOf, so no modifier gets two rows, and Life changes get none here. Predict supplies
 * the numbers, Spawn makes the widget and the row's setup call fills it. Without attriIcons no
 * rows are made. Nothing is cleared first, so a container that is filled again needs Clear before
 * it, or the rows pile up.
 */
#include "ui/widgets/ChangeRows.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/NPCManager.h"
#include "core/StatManager.h"
#include "data/StatTable.h"
#include "ui/widgets/ScreenColors.h"
#include "ui/widgets/StatChangeRow.h"

namespace game {

// The fallback starts from 0: a delta of -10 gives old 0, new -10 and effective -10. Effective
// then equals the delta, so no buff part shows.
ChangeRows::Prediction ChangeRows::Predict(const StatManager* stats, const StatModifier& m)
{
    return stats ? stats->Preview(m) : Prediction{0, m.delta, m.delta};
}

ChangeRows::Group ChangeRows::GroupOf(std::string_view statName)
{
    const StatDef* s = FindStat(statName);
    if (!s) return Group::Hidden;
    // Tested before the Vital group, so the money key lands here whatever group the table gives
    // it.
    if (s->key == stat::MONEY || s->group == StatGroup::Pay) return Group::Money;
    if (s->group == StatGroup::Vital) return Group::Life;
    // A Work stat whose change is WorkedOut falls through to Hidden, where unknown names end as
    // well.
    if (s->group == StatGroup::Work && s->change != StatChange::WorkedOut) return Group::Work;
    return Group::Hidden;
}

// For an unknown name the result is the caller's own view, so it must not outlive the string
// behind it.
std::string_view ChangeRows::KeyOf(std::string_view statName)
{
    const StatDef* s = FindStat(statName);
    return s ? s->key : statName;
}

int ChangeRows::GetStatMax(std::string_view statName)
{
    const StatDef* s = FindStat(statName);
    return s ? s->max : MAX_STAT;
}

StatChangeRow* ChangeRows::Spawn(Container* container, const Template* rowTemplate) const
{
    if (!rowTemplate) rowTemplate = statChangeTemplate;
    if (!container || !rowTemplate) return nullptr;
    engine::widgets::Widget* row = rowTemplate->Instantiate(*container);
    // Null is possible even after the template was instantiated, so callers test the result before
    // setup.
    return row ? row->GetComponent<StatChangeRow>() : nullptr;
}

// True promises a template for some kind of row, not for each: with only npcTemplate set, Spawn
// still returns null for a money row.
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
        if (GroupOf(m.statName) != Group::Work) continue;
        // Each modifier is predicted alone. Two changes of one stat give two rows, and the second
        // does not start from the first one's result.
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
        // Pay stats pass this test too, and there is no stop after the first match, so several
        // rows can come out.
        if (GroupOf(m.statName) != Group::Money) continue;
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
        if (GroupOf(m.statName) != Group::Hidden) continue;
        const Prediction p = Predict(stats, m);
        StatChangeRow* row = Spawn(into, hiddenTemplate);
        if (!row) continue;
        const auto icon = attriIcons->GetIcon(m.statName);
        const std::string name = AttriIcons::GetDisplayName(m.statName);
        if (p.effective == m.delta) {
            row->SetupHidden(icon, name, p.oldVal, p.newVal, attriIcons->iconUp, attriIcons->iconDown);
        } else {
            // The value the change would reach without buffs. With old 40, delta 10 and effective
            // 15 it is 50, unless the clamp cuts it, while p.newVal carries the buffed result.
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
        // Only the new value is held in the affinity range. The row still gets the full effective
        // delta, which can be larger than the step from oldVal to newVal.
        const int newVal = std::clamp(oldVal + effective, NPCManager::MIN_AFFINITY, NPCManager::MAX_AFFINITY);
        const NpcDef* def = NPCManager::GetDef(pair.npcId);
        std::optional<engine::widgets::Picture> portrait;
        // The portrait stays unset for an unknown id or a definition without an image name; the
        // row is made all the same, with the id standing in for a missing name.
        if (def && !def->imageName.empty()) portrait = engine::widgets::Picture::Find(resources, "NpcImage/" + def->imageName);
        if (StatChangeRow* row = Spawn(into, npcTemplate)) {
            row->SetupNpcRelation(attriIcons->GetIcon("Relate"), def ? def->name : pair.npcId, oldVal, newVal,
                                  pair.delta, effective, attriIcons->iconUp, attriIcons->iconDown, BUFF_COLOR_HEX,
                                  portrait);
        }
    }
}

}  // namespace game
