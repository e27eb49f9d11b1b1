#pragma once
// The new hire's introduction: the letter, two pages of the petition and the way in; the
// last page, or skipping, starts the new game.

#include "ui/ScreenPanel.h"

namespace game {

class Introduction : public ScreenPanel {
public:
#define INTRODUCTION_WIDGETS(W)                                                                               \
    W(Panel, startGamePanel) W(Panel, letterPanel) W(Button, btnLetterSend) W(Panel, petitionPanel1)         \
    W(Button, btnPetition1Next) W(Panel, petitionPanel2) W(Button, btnPetition2Next) W(Panel, enterPanel)     \
    W(Button, btnEnterStart) W(Button, btnSkipCG)
    RD_PANEL_WIDGETS(INTRODUCTION_WIDGETS)

    void Wire();
    void OnSceneStart();
    void Show();

private:
    void TurnPage(Panel* from, Panel* to);
    void BeginNewGame();
};

}  // namespace game
