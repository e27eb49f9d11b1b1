// The after-work settlement, salary notices and achievement pop-ups.
// Until the settlement panel is built, the work day ends straight into the day summary.

#include "core/GameManager.h"
#include "event/EventManager.h"
#include "ui/GameUI.h"

namespace game {

void GameUI::ShowOffWorkSettlement()
{
    if (eventManager) eventManager->ClearSettlementActive();
    if (gameManager) gameManager->OnOffWorkConfirmed();
}

void GameUI::OnOffWorkConfirm() {}
void GameUI::OnOffWorkOvertime() {}

}  // namespace game
