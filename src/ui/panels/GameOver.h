#pragma once
// The game-over panel: the ending reached, the run's record, the love ending beside it, and
// the ways back (both reload the scene; the main menu also forgets the save).

#include <string>

#include "ui/ScreenPanel.h"

namespace game {

class AchievementManager;
class StatManager;

class GameOver : public ScreenPanel {
public:
#define GAME_OVER_WIDGETS(W)                                                                                \
    W(Panel, gameOverPanel) W(Label, gameOverTitle) W(Label, gameOverDetail) W(Image, gameOverImage)       \
    W(Button, btnRestart) W(Button, btnReturnToEvent) W(Button, btnReturnToMainMenu) W(Label, loveOverTitle) \
    W(Label, loveOverDesc) W(Image, loveOverImage)
    RD_PANEL_WIDGETS(GAME_OVER_WIDGETS)

    void Wire();
    void OnSceneStart();
    void Show(const std::string& reason, int days, StatManager& stats, AchievementManager& ach);

    // The title the resignation question names for leaving on this day.
    static std::string GetResignAchievement(int days);
};

}  // namespace game
