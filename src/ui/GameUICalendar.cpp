// The calendar page that greets each day and hides itself, and the colleague introduction
// that holds the day's next event until it is closed.

#include <fmt/format.h>

#include "core/CalendarManager.h"
#include "core/NPCManager.h"
#include "core/TimeManager.h"
#include "event/EventManager.h"
#include "ui/GameUI.h"
#include "ui/ScreenColors.h"
#include "ui/WidgetOps.h"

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

// Fills the page from CalendarManager::GetInfo for the current day, then starts the countdown that
// hides it. isFirstDay changes the title alone; the rest follows the date. Without a panel or a
// TimeManager it does nothing.
void GameUI::ShowCalendar(bool isFirstDay)
{
    if (!calendarPanel || !timeManager) return;
    ui::SetShown(calendarPanel, true);
    const CalendarInfo info = CalendarManager::GetInfo(timeManager->CurrentDay());
    // Rest days take the warning colour. The weekday and the large day number share it, so both
    // must be set from this one value.
    const engine::widgets::Color dayColor = info.isRestDay ? LOW_VALUE_COLOR : INK_COLOR;

    ui::SetText(calendarTitleText, isFirstDay ? FIRST_DAY_TITLE : NEW_DAY_TITLE);
    ui::SetText(calendarDateText, info.dateString + " " + info.weekString);
    ui::SetText(calendarWeekText, "星期" + info.weekday);
    if (calendarWeekText) calendarWeekText->SetColor(dayColor);
    ui::SetShown(calendarFestivalText, info.hasFestival);
    if (info.hasFestival) ui::SetText(calendarFestivalText, "★ " + info.festival);
    // The large number is padded to two digits, so day 5 shows as 05. The picture key further down
    // uses the day unpadded, and its resource names must follow that.
    ui::SetText(calendarDateText0, fmt::format("{:02}", info.day));
    if (calendarDateText0) calendarDateText0->SetColor(dayColor);
    ui::SetText(calendarMonthText, info.monthString);
    ui::SetText(calendarYearText, info.yearString);
    // The weekend is tested first, so a festival falling on a weekend still reads as a day off.
    // What remains of the rest days are holidays outside the weekend, which get the worked-holiday
    // text.
    ui::SetText(btnCalendarCloseLabel, timeManager->IsWeekend() ? WEEKEND_CLOSE
                                       : info.isRestDay         ? WORKED_HOLIDAY_CLOSE
                                                                : WORKDAY_CLOSE);
    if (calendarImage) {
        const auto page = engine::widgets::Picture::Find(scene().services().resources,
                                                         fmt::format("CalendarImage/{}_{}", info.month, info.day));
        if (page) calendarImage->SetPicture(*page);
    }

    // The old countdown must end before a new one starts. If the page were reopened 1.5 seconds
    // into the first showing, the old timer would otherwise hide it again half a second later.
    _calendarAutoHide.Stop();
    _calendarAutoHide = StartSequence(CalendarAutoHide());
}

engine::Sequence GameUI::CalendarAutoHide()
{
    co_await engine::WaitSeconds{CALENDAR_SECONDS};
    ui::SetShown(calendarPanel, false);
    _calendarAutoHide = {};
}

void GameUI::OnCalendarBtnClicked() { ShowCalendar(false); }

// Closes the page ahead of its timer, stopping the countdown first so that it does not outlive the
// page it belongs to.
void GameUI::HideCalendar()
{
    _calendarAutoHide.Stop();
    _calendarAutoHide = {};
    ui::SetShown(calendarPanel, false);
}

// Introduces a colleague over the card. The colleague counts as met only in OnNpcInfoClose, which
// also resumes the held event, so every path out of the introduction has to do both.
void GameUI::ShowNpcInfoPanel(const NpcDef& def)
{
    if (!npcInfoPanel) {
        // Nothing can be closed, so nothing would ever resume the held event.
        if (npcManager) npcManager->MarkAsMet(def.npcId);
        if (eventManager) eventManager->ResumeAfterNpcIntro();
        return;
    }
    _currentIntroNpc = def;
    ui::SetShown(eventPanel, false);
    ui::SetShown(resultPanel, false);
    ui::SetShown(npcInfoPanel, true);
    ui::SetPicture(npcInfoPic, LoadNpcImage(def.imageName));
    ui::SetText(npcInfoNameText, def.name);
    ui::SetText(npcInfoTitleText, def.title);
    const int affinity = npcManager ? npcManager->GetAffinity(def.npcId) : def.initialAffinity;
    ui::SetText(npcInfoRelationText, FormatRelation(affinity));
    if (npcInfoRelationSlider) npcInfoRelationSlider->SetValue(static_cast<float>(affinity));
    ui::SetText(npcInfoDesText, def.description);
}

void GameUI::OnNpcInfoClose()
{
    // A second tap finds the panel closed and the event already resumed.
    if (!_currentIntroNpc && !(npcInfoPanel && npcInfoPanel->activeSelf())) return;
    ui::SetShown(npcInfoPanel, false);
    // Marked as met before the event resumes, because ShowEventNpc keeps the colleague strip
    // hidden as long as IsFirstMeeting holds.
    if (_currentIntroNpc && npcManager) npcManager->MarkAsMet(_currentIntroNpc->npcId);
    // Cleared before the resume, so an introduction opened during that call would keep its own
    // entry.
    _currentIntroNpc.reset();
    if (eventManager) eventManager->ResumeAfterNpcIntro();
}

// The sign picks the colour: green above zero, red below, grey at zero. The number keeps its sign,
// so -30 reads as -30/100 in red.
std::string GameUI::FormatRelation(int value)
{
    const char* color = value > 0 ? "#4CAF50" : value < 0 ? "#F44336" : "#9E9E9E";
    return fmt::format("<color={}>{}/100</color>", color, value);
}

}  // namespace game
