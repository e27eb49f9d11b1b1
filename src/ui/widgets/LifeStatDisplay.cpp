/*
 * Shows the vital stats on three parallel sets of widgets, with GetWidgets as the one place that
 * maps a stat name to its set. UpdateStat fills a set from numbers the caller has already worked
 * out, and ClearDeltas hides the texts and arrows until the next update. Configure stores the
 * arrow picture names that Awake looks up, so it has to run first. Start then undoes the hiding
 * done by a SequentialFadeIn on the same object.
 */
#include "ui/widgets/LifeStatDisplay.h"

#include <initializer_list>

#include "data/StatTable.h"
#include "engine/ComponentSettings.h"
#include "engine/Scene.h"
#include "engine/widgets/WidgetBinder.h"
#include "ui/widgets/ChangeText.h"
#include "ui/widgets/ScreenColors.h"
#include "ui/widgets/SequentialFadeIn.h"
#include "ui/widgets/WidgetOps.h"

namespace game {
const engine::widgets::Color LifeStatDisplay::LowValueColor = LOW_VALUE_COLOR;

void LifeStatDisplay::Configure(engine::ComponentSettings& settings)
{
    settings.Read("buffColorHex", buffColorHex);
    settings.Read("iconUp", _iconUpName);
    settings.Read("iconDown", _iconDownName);
}

// The strings are the names handed to the binder, separate from the members, so renaming a member
// must leave its string alone.
void LifeStatDisplay::BindWidgets(engine::widgets::WidgetBinder& b)
{
    b.Bind("hungerIcon", hungerIcon);
    b.Bind("hungerBar", hungerBar);
    b.Bind("hungerOldText", hungerOldText);
    b.Bind("hungerDeltaText", hungerDeltaText);
    b.Bind("hungerBuffText", hungerBuffText);
    b.Bind("hungerNewText", hungerNewText);
    b.Bind("hungerDeltaIcon", hungerDeltaIcon);
    b.Bind("moodIcon", moodIcon);
    b.Bind("moodBar", moodBar);
    b.Bind("moodOldText", moodOldText);
    b.Bind("moodDeltaText", moodDeltaText);
    b.Bind("moodBuffText", moodBuffText);
    b.Bind("moodNewText", moodNewText);
    b.Bind("moodDeltaIcon", moodDeltaIcon);
    b.Bind("healthIcon", healthIcon);
    b.Bind("healthBar", healthBar);
    b.Bind("healthOldText", healthOldText);
    b.Bind("healthDeltaText", healthDeltaText);
    b.Bind("healthBuffText", healthBuffText);
    b.Bind("healthNewText", healthNewText);
    b.Bind("healthDeltaIcon", healthDeltaIcon);
    b.Bind("hungerCurrentText", hungerCurrentText);
    b.Bind("hungerValueText", hungerValueText);
    b.Bind("moodCurrentText", moodCurrentText);
    b.Bind("moodValueText", moodValueText);
    b.Bind("healthCurrentText", healthCurrentText);
    b.Bind("healthValueText", healthValueText);
}

void LifeStatDisplay::Awake()
{
    const engine::ResourceLookup* resources = scene().services().resources;
    // An empty name skips the lookup and leaves the picture as it was, unset by default.
    if (!_iconUpName.empty()) iconUp = engine::widgets::Picture::Find(resources, _iconUpName);
    if (!_iconDownName.empty()) iconDown = engine::widgets::Picture::Find(resources, _iconDownName);
}

void LifeStatDisplay::Start()
{
    SequentialFadeIn* fade = GetComponent<SequentialFadeIn>();
    if (!fade) return;
    // Disabling alone is not enough: the fade's Awake has already set its targets to alpha 0, and
    // its OnDisable stops the sequence without restoring them. Hence the loop below.
    fade->SetEnabled(false);
    for (std::string_view stat : {"Power", "Spirit", "Health"}) {
        const StatWidgets w = GetWidgets(stat);
        // The element type is spelled out because labels and images are different pointer types
        // that meet only in their Graphic base.
        const std::initializer_list<engine::widgets::Graphic*> parts{w.oldText, w.deltaText, w.buffText, w.newText,
                                                                     w.dIcon};
        for (engine::widgets::Graphic* g : parts) {
            if (g) g->SetAlpha(1.0f);
        }
    }
}

// Names are compared literally, with two spellings for the first two sets. An unknown name gives a
// set of null pointers, so UpdateStat finds no bar or arrow to change. The pointers are copied,
// the widgets are not.
LifeStatDisplay::StatWidgets LifeStatDisplay::GetWidgets(std::string_view statName) const
{
    if (statName == "Power" || statName == "Hunger") {
        return {hungerBar, hungerOldText, hungerDeltaText, hungerBuffText, hungerNewText, hungerDeltaIcon};
    }
    if (statName == "Spirit" || statName == "Mood") {
        return {moodBar, moodOldText, moodDeltaText, moodBuffText, moodNewText, moodDeltaIcon};
    }
    if (statName == "Health") {
        return {healthBar, healthOldText, healthDeltaText, healthBuffText, healthNewText, healthDeltaIcon};
    }
    return {};
}

void LifeStatDisplay::SetValueText(Label* label, int value)
{
    if (!label) return;
    label->SetText(std::to_string(value));
    // The colour is set on every call, so a label that was red for a low value turns white again
    // once the value recovers.
    label->SetColor(IsLowVital(value) ? LowValueColor : engine::widgets::Color::White());
    label->SetActive(true);
}

// The effective delta decides whether a change shows, not newVal minus oldVal, so a change cut
// short by the stat's limit still appears in full. With old 50, new 65, base 10 and effective 15
// the block reads 50, +10, (+5), 65 with the up arrow. With base 0 and effective 5 it reads +5 and
// no buff part.
void LifeStatDisplay::UpdateStat(std::string_view statName, int oldVal, int newVal, int maxVal, int baseDelta,
                                 int effectiveDelta)
{
    const StatWidgets w = GetWidgets(statName);
    if (effectiveDelta != 0) {
        SetValueText(w.oldText, oldVal);
        ui::ShowDeltaTexts(w.deltaText, w.buffText, baseDelta, effectiveDelta, buffColorHex);
        SetValueText(w.newText, newVal);
        if (w.dIcon) {
            ui::SetPicture(w.dIcon, effectiveDelta > 0 ? iconUp : iconDown);
            w.dIcon->SetActive(true);
        }
    } else {
        ui::SetShown(w.oldText, false);
        ui::SetShown(w.deltaText, false);
        ui::SetShown(w.dIcon, false);
        // The new value is written even without a change, so the block still tells where the stat
        // stands.
        SetValueText(w.newText, newVal);
    }
    if (w.bar) {
        // The maximum goes first, so the value is set against this stat's range and not one left
        // by an earlier call.
        w.bar->SetMaxValue(static_cast<float>(maxVal));
        w.bar->SetValue(static_cast<float>(newVal));
    }
}

// Hides the new value along with the change but leaves the bar as it stands. UpdateStat switches
// the texts it needs back on. One spelling per set is enough here.
void LifeStatDisplay::ClearDeltas()
{
    for (std::string_view stat : {"Power", "Spirit", "Health"}) {
        const StatWidgets w = GetWidgets(stat);
        ui::SetShown(w.oldText, false);
        ui::SetShown(w.deltaText, false);
        ui::SetShown(w.buffText, false);
        ui::SetShown(w.newText, false);
        ui::SetShown(w.dIcon, false);
    }
}

}  // namespace game
