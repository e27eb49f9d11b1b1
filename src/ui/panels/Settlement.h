#pragma once
// The after-work settlement, then the salary-raise notice and the achievement pop-up on the
// shared confirmation panel, one after the other; then the evening goes on, or a failing day
// ends the run.

#include <string>
#include <utility>
#include <vector>

#include "core/WorkSettlement.h"
#include "ui/ScreenPanel.h"

namespace game {

class Settlement : public ScreenPanel {
public:
#define SETTLEMENT_WIDGETS(W)                                                                                      \
    W(Panel, offWorkPanel) W(Label, offWorkTitle) W(Container, offWorkWorkStatContainer)                          \
    W(Container, offWorkRatingContainer) W(Label, offWorkSummaryText) W(Label, offWorkDaySalaryText)              \
    W(Label, offWorkBaseSalaryText) W(Label, offWorkBonusSalaryText) W(Label, offWorkTotalSalaryText)             \
    W(Label, offWorkMoneyChangeText) W(Label, offWorkOutstandingText) W(Button, btnOffWorkConfirm)                \
    W(Button, btnOffWorkOvertime) W(Button, btnOffWorkClose)
    RD_PANEL_WIDGETS(SETTLEMENT_WIDGETS)

    void Wire();
    void Show();

    static std::string GetSalaryNoticeMessage(int increase);

private:
    void OnConfirm();
    void OnOvertime();
    void SpawnWorkStatRow(const std::string& statName, int value);
    void ShowSalaryIncreaseNotice(int increase);
    void ContinueOffWorkFlow();
    void ShowPendingAchievementPopup();
    void Close();

    WorkSettlement _pendingSettlement;  // shown on the settlement, paid at its confirm
    bool _isOffWorkSettlement = false;
    std::vector<std::pair<std::string, std::string>> _pendingOtherAchievements;  // title, description
};

}  // namespace game
