/*
 * Declares a panel whose widgets come from one list macro and whose own state is a single
 * countdown handle, shared by Show, Hide and AutoHide.
 */
#pragma once
// The calendar page that greets each day and hides itself, also opened from its button.

#include "engine/Sequence.h"
#include "ui/ScreenPanel.h"

namespace game {

class Calendar : public ScreenPanel {
public:
#define CALENDAR_WIDGETS(W)                                                                                   \
    W(Panel, calendarPanel) W(Button, btnCalendar) W(Button, btnCalendarClose) W(Label, btnCalendarCloseLabel) \
    W(Image, calendarImage) W(Label, calendarTitleText) W(Label, calendarDateText) W(Label, calendarWeekText)  \
    W(Label, calendarFestivalText) W(Label, calendarDateText0) W(Label, calendarMonthText)                     \
    W(Label, calendarYearText)
    RD_PANEL_WIDGETS(CALENDAR_WIDGETS)

    void Wire();
    void OnSceneStart();
    void Show(bool isFirstDay);
    void Hide();
    bool Shown() const;

private:
    engine::Sequence AutoHide();

    // The countdown of the page on screen; a new Show stops it before storing its own, so two
    // never compete.
    engine::SequenceHandle _autoHide;
};

}  // namespace game
