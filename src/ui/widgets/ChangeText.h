#pragma once
// How a change reads on the screens: a rise carries "+", a fall its minus sign, 0 no sign.
// When buffs changed the delta, the table's delta is shown with the buffs' part beside it.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/widgets/Label.h"
#include "ui/widgets/WidgetOps.h"

namespace game::ui {

inline std::string Signed(int value) { return value > 0 ? fmt::format("+{}", value) : fmt::format("{}", value); }

// The part of a change that buffs added or removed: "(+5)", "(-10)".
inline std::string BuffPart(int difference) { return fmt::format("({})", Signed(difference)); }

// An unparsable colour leaves the buff text in its template colour.
inline void ShowDeltaTexts(engine::widgets::Label* deltaText, engine::widgets::Label* buffText, int baseDelta,
                           int effectiveDelta, std::string_view buffColorHex)
{
    if (effectiveDelta != baseDelta && baseDelta != 0) {
        ShowText(deltaText, Signed(baseDelta));
        if (buffText) {
            buffText->SetText(BuffPart(effectiveDelta - baseDelta));
            if (auto c = engine::widgets::Color::ParseHtml(buffColorHex)) buffText->SetColor(*c);
            buffText->SetActive(true);
        }
    } else {
        ShowText(deltaText, Signed(effectiveDelta));
        SetShown(buffText, false);
    }
}

}  // namespace game::ui
