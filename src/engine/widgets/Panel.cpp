/*
 * Stores the background's picture and corner radius, with Touch() following only a reported
 * change.
 */
#include "engine/widgets/Panel.h"

#include <algorithm>

namespace engine::widgets {

void Panel::SetPicture(Picture p)
{
    if (Assign(_picture, std::move(p))) Touch();
}

void Panel::SetCornerRadius(float r)
{
    if (Assign(_cornerRadius, std::max(r, 0.0f))) Touch();
}

}  // namespace engine::widgets
