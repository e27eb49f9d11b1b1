// Escape, the phone's back gesture: closes the topmost panel that has a way out, and never
// leaves the main menu or a question that must be answered.

#include "ui/GameUI.h"

namespace game {
namespace {

bool Shown(const engine::widgets::Widget* w) { return w && w->activeInHierarchy(); }

bool Usable(const engine::widgets::Button* b) { return Shown(b) && b->interactable(); }

}  // namespace

void GameUI::Update()
{
    if (_canvas && _canvas->GetKeyDown(engine::widgets::Key::Escape)) CloseTopmostPanel();
}

void GameUI::CloseTopmostPanel()
{
    if (Shown(calendarPanel)) return HideCalendar();
    if (Shown(npcInfoPanel)) return OnNpcInfoClose();
    if (Shown(specialResultPanel) && Usable(btnCloseSpecialResult)) return OnCloseResult();
    if (Shown(resultPanel) && Usable(btnCloseResult)) return OnCloseResult();
}

}  // namespace game
