#pragma once
// Binds the widget fields of one component by name (see WidgetUser). Widgets are looked for
// first inside the widget that carries the component (a row finds its own labels), then in
// the whole tree; components on the scene object of a widget or of a scene object of that
// name. A field whose widget is of another kind stays empty and is reported; so is a name
// given in "bind" that the scene lacks. A missing default name is not a problem.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadReport.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetTree.h"

namespace engine::widgets {

class WidgetTemplate;

template <class T>
constexpr const char* WidgetKindLabel()
{
    if constexpr (requires { T::KIND; })
        return Widget::KindName(T::KIND);
    else if constexpr (std::is_same_v<T, Graphic>) return "graphic";
    else return "widget";
}

class WidgetBinder {
public:
    using TemplateLookup = std::function<const WidgetTemplate*(std::string_view)>;

    // `names` is the component's "bind" object (may be null); `scope` the widget carrying the
    // component (may be null).
    WidgetBinder(WidgetTree& tree, Widget* scope, Scene& scene, const nlohmann::json* names,
                 TemplateLookup templates, LoadReport& report, std::string location);

    template <class T>
    void Bind(std::string_view field, T*& out)
    {
        out = nullptr;
        bool given = false;
        if (auto name = NameOf(field, given)) out = Lookup<T>(field, *name, given);
    }

    // A list field takes its names from "bind" only; a name that finds nothing is skipped.
    template <class T>
    void BindList(std::string_view field, std::vector<T*>& out)
    {
        out.clear();
        for (const std::string& name : NamesOf(field)) {
            if (T* t = Lookup<T>(field, name, true)) out.push_back(t);
        }
    }

    void Bind(std::string_view field, const WidgetTemplate*& out);

    // Reports "bind" entries that no field asked for.
    void ReportUnusedNames();

private:
    std::optional<std::string> NameOf(std::string_view field, bool& given);
    std::vector<std::string> NamesOf(std::string_view field);
    Widget* FindWidget(std::string_view name) const;
    GameObject* FindObject(std::string_view name) const;
    void Problem(std::string_view field, std::string_view message);

    template <class T>
    T* Lookup(std::string_view field, const std::string& name, bool given)
    {
        if constexpr (std::is_base_of_v<Widget, T>) {
            Widget* w = FindWidget(name);
            if (!w) {
                if (given) Problem(field, "no widget named \"" + name + "\"");
                return nullptr;
            }
            T* t = dynamic_cast<T*>(w);
            if (!t) {
                Problem(field, "widget \"" + name + "\" is a " + w->kindName() + ", not a " + WidgetKindLabel<T>());
            }
            return t;
        } else {
            static_assert(std::is_base_of_v<Component, T>, "a bound field is a widget or a component");
            GameObject* o = FindObject(name);
            if (!o) {
                if (given) Problem(field, "no widget or object named \"" + name + "\"");
                return nullptr;
            }
            T* t = o->GetComponent<T>();
            if (!t) Problem(field, "\"" + name + "\" carries no component of the field's kind");
            return t;
        }
    }

    WidgetTree& _tree;
    Widget* _scope;
    Scene& _scene;
    const nlohmann::json* _names;
    TemplateLookup _templates;
    LoadReport& _report;
    std::string _location;
    std::vector<std::string> _used;
};

}  // namespace engine::widgets
