#pragma once
// A bar showing a value between a minimum and a maximum; its colour is the track, the fill
// colour the filled part. The value is always kept inside the range.

#include "engine/widgets/Graphic.h"

namespace engine::widgets {

class Slider : public Graphic {
public:
    explicit Slider(std::string name) : Graphic(std::move(name), Color{0.85f, 0.85f, 0.85f, 1.0f}) {}

    static constexpr WidgetKind KIND = WidgetKind::Slider;
    WidgetKind kind() const override { return KIND; }

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    float value() const { return _value; }
    // Setting one end past the other moves the other end with it.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    // Rounds every value to an integer.
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool on);
    // The filled fraction, 0..1 (0 when the range is empty).
    float normalizedValue() const;

    const Color& fillColor() const { return _fillColor; }
    void SetFillColor(const Color& c);

private:
    // Rounded when the slider takes whole numbers only.
    float Snapped(float v) const;
    void SetRange(float lo, float hi);
    void Reclamp();

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    Color _fillColor{0.494f, 0.749f, 0.427f, 1.0f};
};

}  // namespace engine::widgets
