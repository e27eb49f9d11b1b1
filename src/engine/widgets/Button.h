#pragma once
// A tappable rectangle. Taps, Enter and Space and the number keys reach it through the tree's
// input; a button that is not interactable or not shown ignores them.

#include "engine/Signal.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Picture.h"

namespace engine::widgets {

class Button : public Graphic {
public:
    explicit Button(std::string name) : Graphic(std::move(name), Color{0.29f, 0.565f, 0.851f, 1.0f}) {}

    static constexpr WidgetKind KIND = WidgetKind::Button;
    WidgetKind kind() const override { return KIND; }

    Signal<> onClick;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Runs the click handlers when the button is shown and interactable; returns whether it did.
    bool Click();

    // Drawn instead of the colour while not interactable.
    const Color& disabledColor() const { return _disabledColor; }
    void SetDisabledColor(const Color& c);
    const Picture& picture() const { return _picture; }
    void SetPicture(Picture p);
    float cornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float r);

protected:
    bool DefaultRaycastTarget() const override { return true; }

private:
    bool _interactable = true;
    Color _disabledColor{0.72f, 0.72f, 0.72f, 1.0f};
    Picture _picture;
    float _cornerRadius = 0.0f;
};

}  // namespace engine::widgets
