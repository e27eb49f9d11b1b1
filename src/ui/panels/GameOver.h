#pragma once
// The game-over panel: the ending reached with its picture, a recap of the run (days, the date
// reached, answers, money, closest colleagues, endings unlocked, best run), the love ending
// beside it, the last runs, and the ways back (both reload the scene; the main menu also
// forgets the save). A promotion and a romance get their own colour and a short motion; a
// firing, a death or a resignation a quieter look.

#include <array>
#include <string>

#include "ui/ScreenPanel.h"

namespace game {

class AchievementManager;
class StatManager;

class GameOver : public ScreenPanel {
public:
#define GAME_OVER_WIDGETS(W)                                                                                         \
    W(Panel, gameOverPanel)                                                                                          \
    W(Label, gameOverTitle) W(Label, gameOverDetail) W(Image, gameOverImage) W(Button, btnRestart)                   \
        W(Button, btnReturnToEvent) W(Button, btnReturnToMainMenu) W(Label, loveOverTitle) W(Label, loveOverDesc)    \
            W(Image, loveOverImage) W(Panel, gameOverBand) W(Panel, loveOverStrip) W(Container, gameOverCelebration) \
                W(Label, gameOverDaysText) W(Label, gameOverDateText) W(Label, gameOverAnswersText)                  \
                    W(Label, gameOverMoneyText) W(Label, gameOverEndingsText) W(Label, gameOverBestText)             \
                        W(Label, gameOverFriendsTitle) W(Container, gameOverFriends) W(Panel, gameOverFriend1)       \
                            W(Image, gameOverFriend1Pic) W(Label, gameOverFriend1Name)                               \
                                W(Label, gameOverFriend1Affinity) W(Panel, gameOverFriend2)                          \
                                    W(Image, gameOverFriend2Pic) W(Label, gameOverFriend2Name)                       \
                                        W(Label, gameOverFriend2Affinity) W(Panel, gameOverFriend3)                  \
                                            W(Image, gameOverFriend3Pic) W(Label, gameOverFriend3Name)               \
                                                W(Label, gameOverFriend3Affinity) W(Label, gameOverHistory)
    RD_PANEL_WIDGETS(GAME_OVER_WIDGETS)

    // How many runs the record under the recap lists, newest first.
    static constexpr std::size_t HISTORY_LINES = 5;

    void Wire();
    void OnSceneStart();
    void Show(const std::string& reason, int days, StatManager& stats, AchievementManager& ach);

    // The title the resignation question names for leaving on this day.
    static std::string GetResignAchievement(int days);

private:
    struct FriendSlot {
        Panel* panel;
        Image* picture;
        Label* name;
        Label* affinity;
    };
    std::array<FriendSlot, 3> Friends() const;

    void ShowRecap(int days, StatManager& stats, AchievementManager& ach);
    void ShowFriends();
    void ShowLove(const std::string& loveId);
    std::string History(const AchievementManager& ach) const;
};

}  // namespace game
