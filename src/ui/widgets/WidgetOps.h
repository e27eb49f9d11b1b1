#pragma once
// Null-safe widget steps: every widget of the screens may be missing from the scene, and a
// step on a missing one is skipped.

#include <optional>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetLink.h"
#include "ui/widgets/ScreenColors.h"

namespace game::ui {

inline void SetShown(engine::widgets::Widget* w, bool on)
{
    if (w) w->SetActive(on);
}

inline void SetText(engine::widgets::Label* label, std::string text)
{
    if (label) label->SetText(std::move(text));
}

inline void ShowText(engine::widgets::Label* label, std::string text)
{
    if (!label) return;
    label->SetText(std::move(text));
    label->SetActive(true);
}

// An absent picture leaves the image empty.
inline void SetPicture(engine::widgets::Image* image, const std::optional<engine::widgets::Picture>& picture)
{
    if (image) image->SetPicture(picture.value_or(engine::widgets::Picture{}));
}

inline void SetInteractable(engine::widgets::Button* button, bool on)
{
    if (button) button->SetInteractable(on);
}

// A button in the primary action's colours (white text) or in the secondary one's (ink text);
// its text is the label named after it unless one is given.
inline void MarkPrimary(engine::widgets::Button* button, bool primary, engine::widgets::Label* label = nullptr)
{
    if (!button) return;
    button->SetColor(primary ? PRIMARY_COLOR : SECONDARY_COLOR);
    if (!label) label = button->FindInSubtree<engine::widgets::Label>(button->name() + "Label");
    if (label) label->SetColor(primary ? engine::widgets::Color::White() : INK_COLOR);
}

// The widget that carries a component, or null.
inline engine::widgets::Widget* WidgetOf(const engine::Component& c)
{
    return engine::widgets::WidgetLink::Of(c.gameObject());
}

}  // namespace game::ui
