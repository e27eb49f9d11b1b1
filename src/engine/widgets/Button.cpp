/*
 * Changes a button's state, calling Touch only when Assign returns true, and raises its click
 * signal.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

namespace engine::widgets {

void Button::SetInteractable(bool on)
{
    if (Assign(_interactable, on)) Touch();
}

bool Button::Click()
{
    if (!_interactable || !activeInHierarchy()) return false;
    onClick.Emit();
    return true;
}

void Button::SetDisabledColor(const Color& c)
{
    if (Assign(_disabledColor, c)) Touch();
}

void Button::SetPicture(Picture p)
{
    if (Assign(_picture, std::move(p))) Touch();
}

void Button::SetCornerRadius(float r)
{
    // Clamping comes first, so a radius of -2 reaches Assign as 0.
    if (Assign(_cornerRadius, std::max(r, 0.0f))) Touch();
}

}  // namespace engine::widgets
