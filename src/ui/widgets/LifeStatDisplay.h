#pragma once
// The block of the three vital stats on the result panels: for each, the old value, the
// change, the part buffs added, the new value, an arrow and a bar.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetUser.h"

namespace game {

class LifeStatDisplay : public engine::Component, public engine::widgets::WidgetUser {
public:
    using Image = engine::widgets::Image;
    using Label = engine::widgets::Label;
    using Slider = engine::widgets::Slider;

    static const engine::widgets::Color LowValueColor;

    Image* hungerIcon = nullptr;
    Slider* hungerBar = nullptr;
    Label* hungerOldText = nullptr;
    Label* hungerDeltaText = nullptr;
    Label* hungerBuffText = nullptr;
    Label* hungerNewText = nullptr;
    Image* hungerDeltaIcon = nullptr;
    Image* moodIcon = nullptr;
    Slider* moodBar = nullptr;
    Label* moodOldText = nullptr;
    Label* moodDeltaText = nullptr;
    Label* moodBuffText = nullptr;
    Label* moodNewText = nullptr;
    Image* moodDeltaIcon = nullptr;
    Image* healthIcon = nullptr;
    Slider* healthBar = nullptr;
    Label* healthOldText = nullptr;
    Label* healthDeltaText = nullptr;
    Label* healthBuffText = nullptr;
    Label* healthNewText = nullptr;
    Image* healthDeltaIcon = nullptr;
    // Arrow pictures, named on the scene ("AttriImage/Icon_Up").
    std::optional<engine::widgets::Picture> iconUp;
    std::optional<engine::widgets::Picture> iconDown;
    std::string buffColorHex = "#F5A623";
    Label* hungerCurrentText = nullptr;
    Label* hungerValueText = nullptr;
    Label* moodCurrentText = nullptr;
    Label* moodValueText = nullptr;
    Label* healthCurrentText = nullptr;
    Label* healthValueText = nullptr;

    // One group's parts; every one may be missing.
    struct StatWidgets {
        Slider* bar = nullptr;
        Label* oldText = nullptr;
        Label* deltaText = nullptr;
        Label* buffText = nullptr;
        Label* newText = nullptr;
        Image* dIcon = nullptr;
    };

    void Configure(engine::ComponentSettings& settings) override;
    void BindWidgets(engine::widgets::WidgetBinder& b) override;

    void UpdateStat(std::string_view statName, int oldVal, int newVal, int maxVal, int baseDelta,
                    int effectiveDelta);
    void ClearDeltas();
    StatWidgets GetWidgets(std::string_view statName) const;

protected:
    void Awake() override;
    // A fade-in on the same object would hide the numbers the block is there to show.
    void Start() override;

private:
    static void SetValueText(Label* label, int value);

    std::string _iconUpName;
    std::string _iconDownName;
};

}  // namespace game
