/*
 * Leads the player through four pages, one at a time: each page's button hides its own page and
 * shows the next. Show opens the panel with the first page back in front, and the last page and
 * the skip button both end in BeginNewGame.
 */
#include "ui/panels/Introduction.h"

#include "core/GameManager.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/WidgetOps.h"

namespace game {

void Introduction::Wire()
{
    OnClick(btnLetterSend, [this] { TurnPage(letterPanel, petitionPanel1); });
    OnClick(btnPetition1Next, [this] { TurnPage(petitionPanel1, petitionPanel2); });
    OnClick(btnPetition2Next, [this] { TurnPage(petitionPanel2, enterPanel); });
    OnClick(btnEnterStart, [this] { BeginNewGame(); });
    OnClick(btnSkipCG, [this] { BeginNewGame(); });
}

void Introduction::OnSceneStart() { ui::SetShown(startGamePanel, false); }

void Introduction::Show()
{
    ui::SetShown(startGamePanel, true);
    ui::SetShown(letterPanel, true);
    ui::SetShown(petitionPanel1, false);
    ui::SetShown(petitionPanel2, false);
    ui::SetShown(enterPanel, false);
}

void Introduction::TurnPage(Panel* from, Panel* to)
{
    // A page that is no longer shown has been turned already: a second tap does nothing.
    if (from && !from->activeSelf()) return;
    ui::SetShown(from, false);
    ui::SetShown(to, true);
}

void Introduction::BeginNewGame()
{
    // The hidden panel marks the start as taken, so a second tap cannot delete and begin the run
    // again.
    if (startGamePanel && !startGamePanel->activeSelf()) return;
    ui::SetShown(startGamePanel, false);
    GameManager* game = ctx().gameManager;
    if (!game) return;
    game->DeleteSave();
    game->StartNewGame();
}

}  // namespace game
