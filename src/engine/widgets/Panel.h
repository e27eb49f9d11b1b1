#pragma once
// A rectangle with a background colour and an optional picture; shown and hidden as a whole
// screen part. A panel with something visible on it stops taps from reaching what lies below.

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Picture.h"

namespace engine::widgets {

class Panel : public Graphic {
public:
    explicit Panel(std::string name) : Graphic(std::move(name), Color::Clear()) {}

    static constexpr WidgetKind KIND = WidgetKind::Panel;
    WidgetKind kind() const override { return KIND; }

    const Picture& picture() const { return _picture; }
    void SetPicture(Picture p);
    // Rounded corners in reference units; 0 for square ones.
    float cornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float r);

protected:
    bool DefaultRaycastTarget() const override { return color().a > 0.0f || !_picture.empty(); }

private:
    Picture _picture;
    float _cornerRadius = 0.0f;
};

}  // namespace engine::widgets
