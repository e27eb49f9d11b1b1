#pragma once
// A component with widget fields. When the scene is built, before Awake, the scene file
// binds them by name: each field finds the widget (or the component, or the row template) of
// its own name unless the component's "bind" entry names another. A name the scene lacks
// leaves the field empty.

namespace engine::widgets {

class WidgetBinder;

class WidgetUser {
public:
    virtual ~WidgetUser() = default;
    virtual void BindWidgets(WidgetBinder& binder) = 0;

protected:
    WidgetUser() = default;
    WidgetUser(const WidgetUser&) = default;
    WidgetUser& operator=(const WidgetUser&) = default;
};

}  // namespace engine::widgets
