/*
 * Fills the calendar page for the current day and takes it away again after a short wait or at a
 * tap on the close button. Show reads the day from TimeManager, lets CalendarManager turn it into
 * texts and flags, and then starts AutoHide. The handle _autoHide ties the three together: Show
 * and Hide both stop the running countdown through it before they go on.
 */
#include "ui/panels/Calendar.h"

#include <fmt/format.h>

#include "core/CalendarManager.h"
#include "core/TimeManager.h"
#include "engine/Scene.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/ScreenColors.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
namespace {

constexpr const char* FIRST_DAY_TITLE = "入职日";
constexpr const char* NEW_DAY_TITLE = "新的一天";
constexpr float CALENDAR_SECONDS = 2.0f;
// The close button says what the day holds: work, the weekend, or a holiday the studio works.
constexpr const char* WORKDAY_CLOSE = "开工";
constexpr const char* WEEKEND_CLOSE = "好好歇一天";
constexpr const char* WORKED_HOLIDAY_CLOSE = "假日照常开工";

}  // namespace

void Calendar::Wire()
{
    OnClick(btnCalendar, [this] { Show(false); });
    OnClick(btnCalendarClose, [this] { Hide(); });
}

void Calendar::OnSceneStart() { ui::SetShown(calendarPanel, false); }

// Asks for the whole hierarchy, so the page counts as hidden while a parent of it is inactive,
// even if its own flag is on.
bool Calendar::Shown() const { return calendarPanel && calendarPanel->activeInHierarchy(); }

void Calendar::Show(bool isFirstDay)
{
    const TimeManager* time = ctx().timeManager;
    if (!calendarPanel || !time) return;
    ui::SetShown(calendarPanel, true);
    const CalendarInfo info = CalendarManager::GetInfo(time->CurrentDay());
    const engine::widgets::Color dayColor = info.isRestDay ? LOW_VALUE_COLOR : INK_COLOR;

    ui::SetText(calendarTitleText, isFirstDay ? FIRST_DAY_TITLE : NEW_DAY_TITLE);
    ui::SetText(calendarDateText, info.dateString + " " + info.weekString);
    ui::SetText(calendarWeekText, "星期" + info.weekday);
    if (calendarWeekText) calendarWeekText->SetColor(dayColor);
    ui::SetShown(calendarFestivalText, info.hasFestival);
    if (info.hasFestival) ui::SetText(calendarFestivalText, "★ " + info.festival);
    ui::SetText(calendarDateText0, fmt::format("{:02}", info.day));
    if (calendarDateText0) calendarDateText0->SetColor(dayColor);
    ui::SetText(calendarMonthText, info.monthString);
    ui::SetText(calendarYearText, info.yearString);
    // The weekend is tested first, because a rest day that is no weekend is then a holiday, and
    // that one is still worked.
    ui::SetText(btnCalendarCloseLabel, time->IsWeekend() ? WEEKEND_CLOSE
                                       : info.isRestDay  ? WORKED_HOLIDAY_CLOSE
                                                         : WORKDAY_CLOSE);
    if (calendarImage) {
        const auto page = engine::widgets::Picture::Find(ctx().scene().services().resources,
                                                         fmt::format("CalendarImage/{}_{}", info.month, info.day));
        // A day without a picture of its own leaves the image as it was.
        if (page) calendarImage->SetPicture(*page);
    }

    // The old countdown must go first: a page opened again 1.5 seconds into it would otherwise
    // vanish after half a second instead of the full two.
    _autoHide.Stop();
    _autoHide = ctx().StartSequence(AutoHide());
}

engine::Sequence Calendar::AutoHide()
{
    co_await engine::WaitSeconds{CALENDAR_SECONDS};
    ui::SetShown(calendarPanel, false);
    _autoHide = {};
}

void Calendar::Hide()
{
    _autoHide.Stop();
    _autoHide = {};
    ui::SetShown(calendarPanel, false);
}

}  // namespace game
