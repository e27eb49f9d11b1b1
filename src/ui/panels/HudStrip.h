#pragma once
// The heads-up strip: date, time, weather, site, stat bars, salary and buffs, and the menu
// button that opens the save, settings and resign buttons as a small sheet over the game.

#include <string>
#include <string_view>
#include <vector>

#include "ui/ScreenPanel.h"
#include "ui/widgets/StatBarUI.h"

namespace game {

class HudStrip : public ScreenPanel {
public:
    // The strip itself: the scene starts it hidden, as it belongs to a running game.
#define HUD_STRIP_WIDGETS(W)                                                                                  \
    W(Panel, hudPanel) W(Label, dateText) W(Label, weekText) W(Label, timeText) W(Label, weatherText)        \
    W(Label, siteText) W(Image, siteImage) W(Label, salaryText) W(Label, buffStatusText) W(Button, btnHudMenu)  \
    W(Panel, hudMenuPanel) W(Button, btnSave) W(Button, btnHudSettings) W(Button, btnResign)                  \
    W(Button, btnHudMenuClose)
    RD_PANEL_WIDGETS(HUD_STRIP_WIDGETS)
    std::vector<StatBarUI> statBars;

    void BindMore(engine::widgets::WidgetBinder& binder);
    void Wire();
    void OnSceneStart();

    bool MenuShown() const;
    void CloseMenu();

    void UpdateAll();
    void UpdateTimeDisplay();
    void UpdateStatBars();
    void UpdateSalaryDisplay();
    void UpdateSiteDisplay();
    void UpdateBuffStatus();
};

}  // namespace game
