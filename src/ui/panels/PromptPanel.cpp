/*
 * Draws whatever question the shared prompt queue is showing and passes the two button presses
 * back to it. The panel keeps no question of its own: Refresh reads the queue afresh whenever
 * OnChanged fires, and hides the panel when nothing is showing.
 */
#include "ui/panels/PromptPanel.h"

#include "ui/ScreenContext.h"
#include "ui/widgets/WidgetOps.h"

namespace game {

void PromptPanel::Wire()
{
    PromptQueue& prompts = ctx().prompts;
    OnClick(btnConfirmContinue, [&prompts] { prompts.Confirm(); });
    OnClick(btnCancelContinue, [&prompts] { prompts.Cancel(); });
    Keep(prompts.OnChanged.Connect([this] { Refresh(); }));
}

void PromptPanel::OnSceneStart() { ui::SetShown(continueConfirmPanel, false); }

void PromptPanel::Refresh()
{
    const Prompt* p = ctx().prompts.Showing();
    if (!p) {
        // Closed with the cancel button back, as the next question expects it.
        ui::SetShown(continueConfirmPanel, false);
        ui::SetShown(btnCancelContinue, true);
        ui::SetShown(continueConfirmCancelLabel, true);
        return;
    }
    if (!continueConfirmPanel) return;
    ui::SetShown(continueConfirmPanel, true);
    ui::SetText(continueConfirmTitle, p->title);
    ui::SetText(continueConfirmText, p->text);
    // Tips are optional, and the label is hidden without them so that an earlier question's tips
    // do not linger.
    if (p->tips) {
        ui::ShowText(continueConfirmTips, *p->tips);
    } else {
        ui::SetShown(continueConfirmTips, false);
    }
    ui::SetText(continueConfirmBtnLabel, p->confirmLabel);
    if (p->cancelLabel) ui::SetText(continueConfirmCancelLabel, *p->cancelLabel);
    // A question without a cancel label is a plain notice: label and button go together, leaving
    // confirm as the one button.
    ui::SetShown(continueConfirmCancelLabel, p->cancelLabel.has_value());
    ui::SetShown(btnCancelContinue, p->cancelLabel.has_value());
}

}  // namespace game
