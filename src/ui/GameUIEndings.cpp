// Endings, game over and resignation. Not built yet beyond showing the game-over panel.

#include "core/GameManager.h"
#include "ui/GameUI.h"
#include "ui/WidgetOps.h"

namespace game {

void GameUI::LoadEndingsFromCsv() { endings.Clear(); }

void GameUI::ShowGameOver(const std::string&, int, StatManager&, AchievementManager&)
{
    ui::SetShown(eventPanel, false);
    ui::SetShown(gameOverPanel, true);
}

std::string GameUI::GetResignAchievement(int) { return {}; }

void GameUI::OnRestartClicked() {}
void GameUI::OnReturnToEventClicked() {}
void GameUI::OnReturnToMainMenuClicked() {}
void GameUI::OnResignClicked() {}

void GameUI::OnResignContinue()
{
    _isResignConfirm = false;
    ui::SetShown(continueConfirmPanel, false);
    ui::SetShown(eventPanel, true);
}

void GameUI::OnResignConfirm()
{
    _isResignConfirm = false;
    ui::SetShown(continueConfirmPanel, false);
    if (gameManager) gameManager->Resign();
}

}  // namespace game
