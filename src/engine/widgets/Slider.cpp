/*
 * Keeps the value inside the range by passing changes to either through Reclamp.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::widgets {

void Slider::SetMinValue(float v)
{
    // With a range of 0..1, a minimum of 5 gives 5..5.
    v = Snapped(v);
    SetRange(v, std::max(_max, v));
}

void Slider::SetMaxValue(float v)
{
    v = Snapped(v);
    SetRange(std::min(_min, v), v);
}

void Slider::SetValue(float v)
{
    // Compared after clamping, so pushing beyond an end already reached marks no change.
    const float before = _value;
    _value = v;
    Reclamp();
    if (_value != before) Touch();
}

void Slider::SetWholeNumbers(bool on)
{
    _wholeNumbers = on;
    SetRange(Snapped(_min), Snapped(_max));
}

float Slider::normalizedValue() const
{
    if (_max <= _min) return 0.0f;
    return (_value - _min) / (_max - _min);
}

void Slider::SetFillColor(const Color& c)
{
    if (Assign(_fillColor, c)) Touch();
}

float Slider::Snapped(float v) const { return _wholeNumbers ? std::round(v) : v; }

void Slider::SetRange(float lo, float hi)
{
    _min = lo;
    _max = hi;
    Reclamp();
    Touch();
}

void Slider::Reclamp()
{
    // A NaN would pass through std::clamp, as its comparisons are false.
    if (std::isnan(_value)) _value = _min;
    // Whole-number ends are rounded too, so clamping cannot bring back a fraction.
    _value = Snapped(_value);
    _value = std::clamp(_value, _min, _max);
}

}  // namespace engine::widgets
