#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::widgets {

void Slider::SetMinValue(float v)
{
    if (_wholeNumbers) v = std::round(v);
    _min = v;
    _max = std::max(_max, v);
    Reclamp();
    Touch();
}

void Slider::SetMaxValue(float v)
{
    if (_wholeNumbers) v = std::round(v);
    _max = v;
    _min = std::min(_min, v);
    Reclamp();
    Touch();
}

void Slider::SetValue(float v)
{
    const float before = _value;
    _value = v;
    Reclamp();
    if (_value != before) Touch();
}

void Slider::SetWholeNumbers(bool on)
{
    _wholeNumbers = on;
    if (on) {
        _min = std::round(_min);
        _max = std::round(_max);
    }
    Reclamp();
    Touch();
}

float Slider::normalizedValue() const
{
    if (_max <= _min) return 0.0f;
    return (_value - _min) / (_max - _min);
}

void Slider::SetFillColor(const Color& c)
{
    if (_fillColor == c) return;
    _fillColor = c;
    Touch();
}

void Slider::Reclamp()
{
    if (std::isnan(_value)) _value = _min;
    if (_wholeNumbers) _value = std::round(_value);
    _value = std::clamp(_value, _min, _max);
}

}  // namespace engine::widgets
