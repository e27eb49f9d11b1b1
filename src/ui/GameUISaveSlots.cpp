// The glue to the save slot panel. Not built yet: the scene has no save slot panel.

#include "ui/GameUI.h"

namespace game {

void GameUI::OnSaveClicked() {}
void GameUI::OnSaveSlotLoaded(int) {}
void GameUI::OnSaveSlotPanelClosed() {}

}  // namespace game
