// Main menu, new-game introduction, continue, and the shared confirmation panel.
// Not built yet: the scene has no main menu, so a new game starts at scene start.

#include "ui/GameUI.h"

namespace game {

void GameUI::RefreshMainMenu() {}
void GameUI::OnStartGame() {}
void GameUI::ShowStartGamePanel() {}
void GameUI::OnLetterSend() {}
void GameUI::OnPetition1Next() {}
void GameUI::OnPetition2Next() {}
void GameUI::OnEnterStart() {}
void GameUI::OnSkipCG() {}
void GameUI::OnClickContinue() {}
void GameUI::ShowContinueConfirmPanel(const std::string&, bool) {}
void GameUI::HideContinueConfirmPanel() {}
void GameUI::OnConfirmContinue() {}
void GameUI::OnCancelContinue() {}
void GameUI::ShowSaveCorruptedNotice() { _isSaveCorrupted = true; }
void GameUI::OnConfirmSaveCorrupted() { _isSaveCorrupted = false; }

}  // namespace game
