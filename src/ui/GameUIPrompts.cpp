// Prompts shown before an event. Until the prompts are built, each one is taken as confirmed.

#include "ui/GameUI.h"

namespace game {

void GameUI::ShowSleepCheckPrompt(std::function<void()> onConfirmed)
{
    if (onConfirmed) onConfirmed();
}

void GameUI::ShowLowStatWarningBeforeEvent(StatManager&, std::function<void()> onConfirmed, std::function<void()>)
{
    if (onConfirmed) onConfirmed();
}

void GameUI::ShowLunchCheckPrompt(std::function<void()> onConfirmed)
{
    if (onConfirmed) onConfirmed();
}

void GameUI::OnConfirmLowStatWarning() {}
void GameUI::OnCancelLowStatWarning() {}
void GameUI::OnConfirmSleepCheck() {}
void GameUI::OnConfirmLunchCheck() {}

}  // namespace game
