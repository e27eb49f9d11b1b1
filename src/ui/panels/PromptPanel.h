#pragma once
// The shared confirmation panel: it shows the question first in the screen's queue, and its
// two buttons answer that question.

#include "ui/ScreenPanel.h"

namespace game {

class PromptPanel : public ScreenPanel {
public:
#define PROMPT_PANEL_WIDGETS(W)                                                                               \
    W(Panel, continueConfirmPanel) W(Label, continueConfirmText) W(Label, continueConfirmBtnLabel)           \
    W(Button, btnConfirmContinue) W(Button, btnCancelContinue) W(Label, continueConfirmTitle)                 \
    W(Label, continueConfirmTips) W(Label, continueConfirmCancelLabel)
    RD_PANEL_WIDGETS(PROMPT_PANEL_WIDGETS)

    void Wire();
    void OnSceneStart();

private:
    void Refresh();
};

}  // namespace game
