#pragma once
// The base of the game screen's panels. A panel names the widgets of its own part of the scene
// once, in a list given to RD_PANEL_WIDGETS, which declares a field for each and binds it by
// that name. Panels reach the game and the pieces the screen shares through the screen's
// context; they do not know each other: the screen controller calls them and connects their
// notifications.

#include <functional>
#include <utility>

#include "engine/Signal.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetBinder.h"
#include "engine/widgets/WidgetTemplate.h"

namespace game {

struct ScreenContext;

#define RD_WIDGET_FIELD(Type, name) Type* name = nullptr;
#define RD_WIDGET_BIND(Type, name) binder.Bind(#name, name);
// LIST(W) expands to W(Type, name) for each widget; the scene's widget of that name binds it.
#define RD_PANEL_WIDGETS(LIST) \
    LIST(RD_WIDGET_FIELD)      \
    void BindFields(engine::widgets::WidgetBinder& binder) { LIST(RD_WIDGET_BIND) }

class ScreenPanel {
public:
    using Panel = engine::widgets::Panel;
    using Label = engine::widgets::Label;
    using Button = engine::widgets::Button;
    using Image = engine::widgets::Image;
    using Slider = engine::widgets::Slider;
    using Container = engine::widgets::Container;
    using Template = engine::widgets::WidgetTemplate;
    using Picture = engine::widgets::Picture;

    ScreenPanel() = default;
    ScreenPanel(const ScreenPanel&) = delete;
    ScreenPanel& operator=(const ScreenPanel&) = delete;

    void Attach(ScreenContext& context) { _context = &context; }

    // Called on every panel by the screen controller; a panel declares its own to take part.
    void BindMore(engine::widgets::WidgetBinder&) {}  // fields beyond the widget list
    void Wire() {}                                     // its buttons to its own handlers
    void OnSceneStart() {}                             // its state as the scene starts

protected:
    ScreenContext& ctx() const { return *_context; }
    void OnClick(Button* button, std::function<void()> handler)
    {
        if (button) Keep(button->onClick.Connect(std::move(handler)));
    }
    // Held as long as the panel lives.
    void Keep(engine::Connection connection) { _connections += std::move(connection); }

private:
    ScreenContext* _context = nullptr;
    engine::ConnectionList _connections;
};

}  // namespace game
