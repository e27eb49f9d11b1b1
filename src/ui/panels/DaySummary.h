#pragma once
// The day summary at the end of a day: the life stats, money and rating from the day's start
// to now, the hidden stats that moved, the answer counts, and the button to the next day.

#include "ui/ScreenPanel.h"

namespace game {

class StatManager;

class DaySummary : public ScreenPanel {
public:
#define DAY_SUMMARY_WIDGETS(W)                                                                         \
    W(Panel, daySummaryPanel) W(Label, daySummaryText) W(Container, daySummaryChangeContainer)        \
    W(Button, btnNextDay) W(Label, daySummaryYesNoText)
    RD_PANEL_WIDGETS(DAY_SUMMARY_WIDGETS)

    void Wire();
    void OnSceneStart();
    void Show(int day, StatManager& stats);
};

}  // namespace game
