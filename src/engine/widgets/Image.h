#pragma once
// A picture drawn in the widget's rectangle, tinted by its colour and turned about its
// centre. Without a picture it draws nothing.

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Picture.h"

namespace engine::widgets {

class Image : public Graphic {
public:
    explicit Image(std::string name) : Graphic(std::move(name), Color::White()) {}

    static constexpr WidgetKind KIND = WidgetKind::Image;
    WidgetKind kind() const override { return KIND; }

    const Picture& picture() const { return _picture; }
    void SetPicture(Picture p);
    // Degrees, clockwise on the screen.
    float rotation() const { return _rotation; }
    void SetRotation(float degrees);
    // Keeps the picture's proportions inside the rectangle instead of stretching it.
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on);

private:
    Picture _picture;
    float _rotation = 0.0f;
    bool _preserveAspect = true;
};

}  // namespace engine::widgets
