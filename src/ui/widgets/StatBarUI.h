#pragma once
// One labelled bar of the heads-up strip. Not a component: the screen controller keeps a list
// of them, each found from a bar widget whose parts are named after it ("hudPower" holds
// "hudPowerLabel", "hudPowerSlider" and "hudPowerValue").

#include <functional>
#include <optional>
#include <string>

#include "engine/Sequence.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"

namespace game {

struct StatBarUI {
    engine::widgets::Label* labelText = nullptr;
    engine::widgets::Slider* slider = nullptr;
    engine::widgets::Label* valueText = nullptr;

    // The value the bar shows or moves to (none before the first), and the motion moving it.
    std::optional<int> target;
    engine::SequenceHandle motion;

    static StatBarUI FromWidget(engine::widgets::Widget& bar);

    // `displayStr` absent: the value in plain decimal.
    void SetValue(const std::string& label, int value, const std::optional<std::string>& displayStr);

    // How a value reads on the bar.
    using Format = std::function<std::string(int)>;
    // The fill moves from `from` to `to` as the number counts (BAR_MOVE_SECONDS); a vital that
    // falls into the low colour then pulses its fill once in it. Stopped half way, it shows `to`.
    static engine::Sequence MoveTo(StatBarUI bar, std::string label, int from, int to, Format format);
};

inline constexpr float BAR_MOVE_SECONDS = 0.35f;
inline constexpr float LOW_PULSE_SECONDS = 0.4f;

}  // namespace game
