#pragma once
// Sits on the scene object that carries a widget's components and leads back to the widget,
// so a row component finds the row it belongs to. Destroying the object destroys its widget.

#include "engine/Component.h"

namespace engine::widgets {

class Widget;

class WidgetLink final : public Component {
public:
    Widget* widget() const { return _widget; }
    void SetWidget(Widget* w) { _widget = w; }

    // The widget of an object, or null when it carries none.
    static Widget* Of(const GameObject& object)
    {
        const auto* link = object.GetComponent<WidgetLink>();
        return link ? link->widget() : nullptr;
    }

protected:
    void OnDestroy() override;

private:
    Widget* _widget = nullptr;
};

}  // namespace engine::widgets
