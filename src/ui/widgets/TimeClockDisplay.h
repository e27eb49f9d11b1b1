#pragma once
// The clock face of the result panels: two hands, the time as text, and the minutes the
// previewed choice costs.

#include "engine/Component.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetUser.h"

namespace game {

class TimeClockDisplay : public engine::Component, public engine::widgets::WidgetUser {
public:
    engine::widgets::Image* clockFace = nullptr;
    engine::widgets::Image* hourHand = nullptr;
    engine::widgets::Image* minuteHand = nullptr;
    engine::widgets::Label* currentTimeText = nullptr;
    engine::widgets::Label* deltaText = nullptr;
    engine::widgets::Color deltaColor{0.96f, 0.65f, 0.14f, 1.0f};

    void Configure(engine::ComponentSettings& settings) override;
    void BindWidgets(engine::widgets::WidgetBinder& b) override;

    void Show(int currentHour, int currentMinute, int deltaMinutes);
    void UpdateDisplay(int currentHour, int currentMinute, int deltaMinutes);
    void Hide();

    // Counter-clockwise degrees of a hand drawn pointing at 3 o'clock, for `value` of `maximum`.
    static float HandRotation(float value, float maximum);
};

}  // namespace game
