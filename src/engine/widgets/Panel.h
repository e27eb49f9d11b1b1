#pragma once
// A rectangle with a background colour and an optional picture; shown and hidden as a whole
// screen part. A panel with something visible on it stops taps from reaching what lies below.

#include <string>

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
    // The button, among the panel's own, that a tap anywhere else on the panel clicks (a result
    // read is closed with one tap wherever it lands); empty for none. Held by name, so a
    // rebuilt subtree never leaves it dangling.
    const std::string& tapButton() const { return _tapButton; }
    void SetTapButton(std::string buttonName) { _tapButton = std::move(buttonName); }

protected:
    bool DefaultRaycastTarget() const override { return color().a > 0.0f || !_picture.empty(); }

private:
    Picture _picture;
    float _cornerRadius = 0.0f;
    std::string _tapButton;
};

}  // namespace engine::widgets
