#include "ui/widgets/StatBarUI.h"

#include <array>
#include <string_view>

#include "ui/widgets/ScreenColors.h"

namespace game {
namespace {

constexpr std::string_view PERFORMANCE_LABEL = "绩效";
constexpr float PERFORMANCE_MIN = -100.0f;
constexpr float PERFORMANCE_MAX = 500.0f;
constexpr float STAT_MIN = 0.0f;
constexpr float STAT_MAX = 100.0f;
constexpr int LOW_VALUE = 20;
constexpr std::array<std::string_view, 4> LOW_WARNED_LABELS = {"体力", "精力", "健康", "金钱"};

bool IsLowWarned(std::string_view label)
{
    for (std::string_view l : LOW_WARNED_LABELS) {
        if (l == label) return true;
    }
    return false;
}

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
        valueText->SetColor(IsLowWarned(label) && value < LOW_VALUE ? LOW_VALUE_COLOR : engine::widgets::Color::White());
    }
}

}  // namespace game
