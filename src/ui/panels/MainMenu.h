#pragma once
// The main menu: start, continue and the achievements, with the hint of what a continue would
// load; and its own question on the shared panel before a save is overwritten or loaded.

#include <optional>
#include <string>

#include "data/SaveData.h"
#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"
#include "ui/ScreenPanel.h"

namespace game {

class MainMenu : public ScreenPanel {
public:
#define MAIN_MENU_WIDGETS(W)                                                                            \
    W(Panel, mainMenuPanel) W(Button, btnStartGame) W(Button, btnContinue) W(Button, btnAchievements) \
    W(Label, mainMenuHintText)
    RD_PANEL_WIDGETS(MAIN_MENU_WIDGETS)

    void OnSceneStart();
    bool Exists() const { return mainMenuPanel != nullptr; }
    void SetShown(bool shown);
    void Refresh();

    // Start: with a save to lose, asks first and answers true; false when the introduction
    // may open at once.
    bool AskBeforeStartOver();
    // Continue without save slots: asks to load the running save, or to start anew without one.
    void AskToContinue();

    // What the menu tells after the store was rebuilt from damage: what came back from where,
    // and the progress the player now has.
    static std::string StoreRecoveredText(const engine::StoreRecovery& recovery, engine::WallClock* clock,
                                          const std::optional<SaveData>& save);

    // The events table cannot be read: said over the menu (or whatever is shown), once.
    void TellTableUnreadable(const std::string& table);

private:
    void TellStoreRecovered(const engine::StoreRecovery& recovery);
    void Ask(const std::string& message, bool isNewGame);
};

}  // namespace game
