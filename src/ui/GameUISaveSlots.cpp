// The glue to the save slot panel: saving from the heads-up display, and what the screen
// does once a slot was loaded or the panel closed.

#include "core/GameManager.h"
#include "engine/Log.h"
#include "ui/GameUI.h"
#include "ui/SaveSlotUI.h"
#include "ui/WidgetOps.h"

namespace game {

void GameUI::OnSaveClicked()
{
    if (!saveSlotPanel) return;
    saveSlotPanel->ShowSaveMode();
    ui::SetShown(eventPanel, false);
}

bool GameUI::OpenSaveSlotsToLoad()
{
    if (!saveSlotPanel) return false;
    saveSlotPanel->ShowLoadMode();
    ui::SetShown(mainMenuPanel, false);
    return true;
}

void GameUI::OnSaveSlotLoaded(int slotIndex)
{
    engine::Log::Info("[GameUI] 从槽位 {0} 载入存档", slotIndex);
    ui::SetShown(mainMenuPanel, false);
    if (saveSlotPanel) ui::SetShown(saveSlotPanel->panelRoot, false);
    if (!gameManager) return;
    gameManager->ContinueGame();
    ui::SetShown(mainMenuPanel, false);
    ui::SetShown(eventPanel, true);
}

void GameUI::OnSaveSlotPanelClosed()
{
    const bool playing = gameManager && gameManager->CurrentState() == GameState::Playing;
    ui::SetShown(playing ? eventPanel : mainMenuPanel, true);
}

}  // namespace game
