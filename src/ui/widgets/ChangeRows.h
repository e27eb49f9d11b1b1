#pragma once
// The rows that show changes of stats, shared by the choice preview, the special result, the
// day summary and the settlement: the row templates, the stat pictures, and one row per change
// with its old and predicted new value.

#include <string>
#include <string_view>
#include <vector>

#include "core/StatManager.h"
#include "data/EventData.h"
#include "engine/ResourceLookup.h"
#include "ui/ScreenPanel.h"
#include "ui/widgets/AttriIcons.h"

namespace game {

class NPCManager;
class StatChangeRow;

class ChangeRows {
public:
    using Container = engine::widgets::Container;
    using Template = engine::widgets::WidgetTemplate;

    // Where a change shows, by the stat table's group: the vital stats but money in the life
    // block, work stats as work rows (the rating has rows of its own), money and pay as the
    // money row, every other key as a hidden stat's row. Older names go with their stat.
    enum class Group { Life, Work, Money, Hidden };
    static Group GroupOf(std::string_view statName);
    // The table's key of a key or an older name; an unknown name as it is.
    static std::string_view KeyOf(std::string_view statName);
    // The top of a change by key; an unknown name reads as a 0–100 stat.
    static int GetStatMax(std::string_view statName);

    // A change as the rows show it (StatManager::Preview); without stats, the change as written.
    using Prediction = StatManager::ChangePreview;
    static Prediction Predict(const StatManager* stats, const StatModifier& m);

#define CHANGE_ROWS_WIDGETS(W)                                                                       \
    W(const Template, workStatTemplate) W(const Template, workRatingTemplate) W(const Template, moneyTemplate) \
    W(const Template, hiddenTemplate) W(const Template, npcTemplate) W(const Template, statChangeTemplate)     \
    W(AttriIcons, attriIcons)
    RD_PANEL_WIDGETS(CHANGE_ROWS_WIDGETS)

    // Read for the predictions; either may be missing.
    const StatManager* stats = nullptr;
    const NPCManager* npcs = nullptr;
    const engine::ResourceLookup* resources = nullptr;

    // A row under `container` from `rowTemplate`, else the general template. Null when a piece
    // is missing or the row has no setup.
    StatChangeRow* Spawn(Container* container, const Template* rowTemplate) const;
    bool HasAnyTemplate() const;
    static void Clear(Container* container);

    void SpawnWorkRows(const std::vector<StatModifier>& modifiers, Container* into) const;
    void SpawnMoneyRow(const std::vector<StatModifier>& modifiers, Container* into) const;
    void SpawnOtherRows(const std::vector<StatModifier>& modifiers, Container* into) const;
    void SpawnNpcRows(const std::string& npcRelation, Container* into) const;
};

}  // namespace game
