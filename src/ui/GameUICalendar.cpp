// The calendar page and the colleague information panel. Until the colleague panel is built,
// a first meeting counts as made at once and the held event goes on.

#include <fmt/format.h>

#include "core/NPCManager.h"
#include "event/EventManager.h"
#include "ui/GameUI.h"

namespace game {

void GameUI::ShowCalendar(bool) {}
void GameUI::OnCalendarBtnClicked() {}
void GameUI::HideCalendar() {}

void GameUI::ShowNpcInfoPanel(const NpcDef& def)
{
    if (npcManager) npcManager->MarkAsMet(def.npcId);
    if (eventManager) eventManager->ResumeAfterNpcIntro();
}

void GameUI::OnNpcInfoClose() {}

std::string GameUI::FormatRelation(int value)
{
    const char* color = value > 0 ? "#4CAF50" : value < 0 ? "#F44336" : "#9E9E9E";
    return fmt::format("<color={}>{}/100</color>", color, value);
}

}  // namespace game
