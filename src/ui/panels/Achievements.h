#pragma once
// The achievements screen: counters across runs and one card per row of the endings table in
// the chosen tab, unlocked ones first.

#include <string>

#include "data/EndInfo.h"
#include "data/EndingColumns.h"
#include "ui/ScreenPanel.h"

namespace game {

class Achievements : public ScreenPanel {
public:
#define ACHIEVEMENTS_WIDGETS(W)                                                                                 \
    W(Panel, achievementsPanel) W(Container, achievementsGrid) W(const Template, achievementItemTemplate)      \
    W(Button, btnBackFromAchievements) W(Label, chargeTimeText) W(Label, maxSurviveTimeText)                   \
    W(Button, btnAchieveCareer) W(Button, btnAchieveLove) W(Button, btnAchieveOther) W(Label, achieveTabLabel)
    RD_PANEL_WIDGETS(ACHIEVEMENTS_WIDGETS)

    void Wire();
    void OnSceneStart();
    void Open();
    void Close();
    bool Shown() const { return achievementsPanel && achievementsPanel->activeInHierarchy(); }

private:
    void ShowTab(EndingCategory category);
    void Refresh();
    void SpawnCard(const EndInfo& info, bool unlocked);

    EndingCategory _achieveFilter = EndingCategory::Career;
};

}  // namespace game
