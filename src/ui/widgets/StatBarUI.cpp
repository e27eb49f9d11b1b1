/*
 * Draws one labelled bar and animates it from one value to the next. SetValue writes a single
 * state to whichever parts are present; MoveTo is a coroutine that calls it on each tween step and
 * may then pulse the fill. BarSettle lives in that coroutine's frame and writes the end state when
 * the frame goes, whether the motion finished or was stopped. The label text itself selects both
 * the range and the low warning.
 */
#include "ui/widgets/StatBarUI.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "data/StatTable.h"
#include "ui/widgets/ScreenColors.h"

namespace game {
namespace {

constexpr std::string_view PERFORMANCE_LABEL = "绩效";
constexpr float PERFORMANCE_MIN = -100.0f;
constexpr float PERFORMANCE_MAX = 500.0f;
constexpr float STAT_MIN = 0.0f;
constexpr float STAT_MAX = 100.0f;
constexpr std::array<std::string_view, 4> LOW_WARNED_LABELS = {"体力", "精力", "健康", "金钱"};

bool IsLowWarned(std::string_view label)
{
    for (std::string_view l : LOW_WARNED_LABELS) {
        if (l == label) return true;
    }
    return false;
}

bool ShowsLow(std::string_view label, int value) { return IsLowWarned(label) && IsLowVital(value); }

// Fast at first, slow at the end: t 0.5 gives 0.75, and t 1 gives exactly 1.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

engine::widgets::Color Mix(const engine::widgets::Color& a, const engine::widgets::Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Leaves the bar at its end however the motion ends.
struct BarSettle {
    // The references point at MoveTo's parameters, which live in the coroutine frame and outlast
    // its locals.
    StatBarUI& bar;
    const std::string& label;
    int to;
    const StatBarUI::Format& format;
    engine::widgets::Color fill;
    ~BarSettle()
    {
        bar.SetValue(label, to, format(to));
        if (bar.slider) bar.slider->SetFillColor(fill);
    }
};

}  // namespace

StatBarUI StatBarUI::FromWidget(engine::widgets::Widget& bar)
{
    StatBarUI ui;
    ui.labelText = bar.FindInSubtree<engine::widgets::Label>(bar.name() + "Label");
    ui.slider = bar.FindInSubtree<engine::widgets::Slider>(bar.name() + "Slider");
    ui.valueText = bar.FindInSubtree<engine::widgets::Label>(bar.name() + "Value");
    return ui;
}

void StatBarUI::SetValue(const std::string& label, int value, const std::optional<std::string>& displayStr)
{
    if (labelText) labelText->SetText(label);
    if (slider) {
        const bool performance = label == PERFORMANCE_LABEL;
        slider->SetMinValue(performance ? PERFORMANCE_MIN : STAT_MIN);
        slider->SetMaxValue(performance ? PERFORMANCE_MAX : STAT_MAX);
        slider->SetValue(static_cast<float>(value));
    }
    if (valueText) {
        valueText->SetText(displayStr ? *displayStr : std::to_string(value));
        // Judged on the number, not on displayStr. White is written back as soon as the value is
        // no longer low.
        valueText->SetColor(ShowsLow(label, value) ? LOW_VALUE_COLOR : engine::widgets::Color::White());
    }
}

engine::Sequence StatBarUI::MoveTo(StatBarUI bar, std::string label, int from, int to, Format format)
{
    // Declared before the tweens, so it is destroyed after them; it also keeps the fill colour
    // from before the pulse.
    BarSettle settle{bar, label, to, format, bar.slider ? bar.slider->fillColor() : engine::widgets::Color{}};
    // Named, not temporaries of the await: GCC 12 destroys such a temporary twice when the
    // sequence is stopped while it waits.
    engine::Tween count{BAR_MOVE_SECONDS, [&](float t) {
                            // From 50 to 48 at t 0.5: 50 - 2 * 0.75 = 48.5, which lround takes to
                            // 49.
                            const int shown = static_cast<int>(std::lround(from + (to - from) * EaseOut(t)));
                            bar.SetValue(label, shown, format(shown));
                        }};
    co_await count;
    if (!bar.slider || !ShowsLow(label, to) || ShowsLow(label, from)) co_return;
    engine::Tween pulse{LOW_PULSE_SECONDS, [&](float t) {
                            // The sine is 0 at t 0, 1 at 0.5 and about 0 at 1, so the fill leaves
                            // its own colour and returns to it.
                            const float swell = std::sin(t * std::numbers::pi_v<float>);
                            bar.slider->SetFillColor(Mix(settle.fill, LOW_VALUE_COLOR, swell));
                        }};
    co_await pulse;
}

}  // namespace game
