#pragma once
// A row template of the scene file: a widget subtree, with the components of its objects,
// kept as its description. Every instance is a fresh copy with widgets, scene objects and
// components of its own, so rows never share state.

#include <string>

#include <nlohmann/json.hpp>

namespace engine::widgets {

class SceneBuilder;
class Widget;

class WidgetTemplate {
public:
    WidgetTemplate(std::string name, nlohmann::json node, std::string pointer, SceneBuilder& builder)
        : _name(std::move(name)), _node(std::move(node)), _pointer(std::move(pointer)), _builder(builder)
    {
    }
    WidgetTemplate(const WidgetTemplate&) = delete;
    WidgetTemplate& operator=(const WidgetTemplate&) = delete;

    const std::string& name() const { return _name; }
    const nlohmann::json& node() const { return _node; }
    // Where the template stands in its scene file.
    const std::string& pointer() const { return _pointer; }

    // Adds a copy as the last child of `parent` (a widget of the scene's tree); its
    // components awaken once the whole copy exists. Returns the copy's root, or null.
    Widget* Instantiate(Widget& parent) const;

private:
    std::string _name;
    nlohmann::json _node;
    std::string _pointer;
    SceneBuilder& _builder;
};

}  // namespace engine::widgets
