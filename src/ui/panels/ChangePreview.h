#pragma once
// The preview of a choice on the result panel: life stats, clock face, buff tips and one row
// per other change. It reads current values and predicts the new ones; nothing is applied.

#include <string>
#include <vector>

#include "data/EventData.h"
#include "engine/Sequence.h"
#include "ui/ScreenPanel.h"
#include "ui/widgets/LifeStatDisplay.h"
#include "ui/widgets/TimeClockDisplay.h"

namespace game {

class ChangePreview : public ScreenPanel {
public:
#define CHANGE_PREVIEW_WIDGETS(W)                                                                              \
    W(TimeClockDisplay, timeClockDisplay) W(LifeStatDisplay, lifeStatDisplay) W(Label, tipsText)              \
    W(Container, changeContainer) W(Container, workContainer) W(Container, moneyContainer)                    \
    W(Container, otherContainer) W(Container, npcContainer)
    RD_PANEL_WIDGETS(CHANGE_PREVIEW_WIDGETS)

    // The change rows are cleared first, by the caller.
    void Show(const std::vector<StatModifier>& modifiers, const std::string& npcRelation, int timeCost);
    void ClearRows();
    // Nothing previewed: no clock, no life stats, no tips.
    void Hide();
    void HideTips();
    // The clock as it stands and nothing else: a panel that follows the card's result, where
    // the last preview's clock would run behind the one at the top.
    void ShowClockOnly();
    void ShowLifeStats();

private:
    void ShowBuffTips(const std::vector<StatModifier>& modifiers);
    void UpdateTimeClock(int deltaMinutes);
    void UpdateLifeStats(const std::vector<StatModifier>& modifiers);
    // The rows just spawned fade in one after another.
    void RevealRows();
    // A group's own container, else the general one.
    Container* Into(Container* own) const { return own ? own : changeContainer; }

    engine::SequenceHandle _reveal;  // the rows fading in, stopped before they go
};

}  // namespace game
