// The achievements screen. Not built yet.

#include "ui/GameUI.h"

namespace game {

void GameUI::OnShowAchievements() {}
void GameUI::OnBackFromAchievements() {}
void GameUI::RefreshAchievements() {}

}  // namespace game
