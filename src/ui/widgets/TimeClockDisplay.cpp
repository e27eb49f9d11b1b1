/*
 * Turns an hour and a minute into the rotation of two hand images and a digital text, with the
 * cost in minutes beside it. Show makes the widget visible and then updates it; UpdateDisplay
 * alone changes the contents without revealing a hidden clock.
 */
#include "ui/widgets/TimeClockDisplay.h"

#include <fmt/format.h>

#include "engine/ComponentSettings.h"
#include "engine/widgets/WidgetBinder.h"
#include "ui/widgets/WidgetOps.h"

namespace game {

void TimeClockDisplay::Configure(engine::ComponentSettings& settings)
{
    std::string color;
    settings.Read("deltaColor", color);
    // Text that does not parse as a colour leaves the default from the class in place.
    if (auto c = engine::widgets::Color::ParseHtml(color)) deltaColor = *c;
}

void TimeClockDisplay::BindWidgets(engine::widgets::WidgetBinder& b)
{
    b.Bind("clockFace", clockFace);
    b.Bind("hourHand", hourHand);
    b.Bind("minuteHand", minuteHand);
    b.Bind("currentTimeText", currentTimeText);
    b.Bind("deltaText", deltaText);
}

float TimeClockDisplay::HandRotation(float value, float maximum)
{
    float degrees = 90.0f - 360.0f * value / maximum;
    // For 6 of 12, 90 - 180 = -90 becomes 270. One added turn is enough while value stays between
    // 0 and maximum, where the lowest angle is -270.
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

void TimeClockDisplay::Show(int currentHour, int currentMinute, int deltaMinutes)
{
    ui::SetShown(ui::WidgetOf(*this), true);
    UpdateDisplay(currentHour, currentMinute, deltaMinutes);
}

void TimeClockDisplay::Hide() { ui::SetShown(ui::WidgetOf(*this), false); }

void TimeClockDisplay::UpdateDisplay(int currentHour, int currentMinute, int deltaMinutes)
{
    // The image turns clockwise for positive degrees; the hands' angles count the other way.
    if (hourHand) hourHand->SetRotation(-HandRotation(static_cast<float>(currentHour % 12), 12.0f));
    if (minuteHand) minuteHand->SetRotation(-HandRotation(static_cast<float>(currentMinute), 60.0f));
    ui::SetText(currentTimeText, fmt::format("{:02}:{:02}", currentHour, currentMinute));
    if (!deltaText) return;
    // Zero or negative minutes hide the text instead of showing a cost.
    if (deltaMinutes > 0) {
        deltaText->SetText(fmt::format("⏰ +{}min", deltaMinutes));
        deltaText->SetColor(deltaColor);
        deltaText->SetActive(true);
    } else {
        deltaText->SetActive(false);
    }
}

}  // namespace game
