#include "engine/widgets/Button.h"

#include <algorithm>

namespace engine::widgets {

void Button::SetInteractable(bool on)
{
    if (_interactable == on) return;
    _interactable = on;
    Touch();
}

bool Button::Click()
{
    if (!_interactable || !activeInHierarchy()) return false;
    onClick.Emit();
    return true;
}

void Button::SetDisabledColor(const Color& c)
{
    if (_disabledColor == c) return;
    _disabledColor = c;
    Touch();
}

void Button::SetPicture(Picture p)
{
    if (_picture == p) return;
    _picture = std::move(p);
    Touch();
}

void Button::SetCornerRadius(float r)
{
    r = std::max(r, 0.0f);
    if (_cornerRadius == r) return;
    _cornerRadius = r;
    Touch();
}

}  // namespace engine::widgets
