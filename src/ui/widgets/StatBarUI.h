#pragma once
// One labelled bar of the heads-up strip. Not a component: the screen controller keeps a list
// of them, each found from a bar widget whose parts are named after it ("hudPower" holds
// "hudPowerLabel", "hudPowerSlider" and "hudPowerValue").

#include <optional>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"

namespace game {

struct StatBarUI {
    engine::widgets::Label* labelText = nullptr;
    engine::widgets::Slider* slider = nullptr;
    engine::widgets::Label* valueText = nullptr;

    static StatBarUI FromWidget(engine::widgets::Widget& bar);

    // `displayStr` absent: the value in plain decimal.
    void SetValue(const std::string& label, int value, const std::optional<std::string>& displayStr);
};

}  // namespace game
