#include "engine/widgets/Image.h"

namespace engine::widgets {

void Image::SetPicture(Picture p)
{
    if (_picture == p) return;
    _picture = std::move(p);
    Touch();
}

void Image::SetRotation(float degrees)
{
    if (_rotation == degrees) return;
    _rotation = degrees;
    Touch();
}

void Image::SetPreserveAspect(bool on)
{
    if (_preserveAspect == on) return;
    _preserveAspect = on;
    Touch();
}

}  // namespace engine::widgets
