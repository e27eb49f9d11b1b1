/*
 * Passes each new value through Assign and calls Touch() only when that reports a change.
 */
#include "engine/widgets/Image.h"

namespace engine::widgets {

void Image::SetPicture(Picture p)
{
    if (Assign(_picture, std::move(p))) Touch();
}

void Image::SetRotation(float degrees)
{
    if (Assign(_rotation, degrees)) Touch();
}

void Image::SetPreserveAspect(bool on)
{
    if (Assign(_preserveAspect, on)) Touch();
}

}  // namespace engine::widgets
