#include "engine/widgets/Panel.h"

#include <algorithm>

namespace engine::widgets {

void Panel::SetPicture(Picture p)
{
    if (_picture == p) return;
    _picture = std::move(p);
    Touch();
}

void Panel::SetCornerRadius(float r)
{
    r = std::max(r, 0.0f);
    if (_cornerRadius == r) return;
    _cornerRadius = r;
    Touch();
}

}  // namespace engine::widgets
