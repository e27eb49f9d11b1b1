/*
 * Turns the field names of a component into widgets, components and row templates on behalf of the
 * Bind templates in the header. NameOf chooses the name to search for and tells whether the scene
 * gave it, FindWidget and FindObject do the search, and Problem files what went wrong under the
 * component's location. The name readers also note each "bind" key they meet in _used, so
 * ReportUnusedNames has to run after the last field is bound; earlier it would report keys still
 * to be asked for.
 */
#include "engine/widgets/WidgetBinder.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/widgets/WidgetTemplate.h"

namespace engine::widgets {

WidgetBinder::WidgetBinder(WidgetTree& tree, Widget* scope, Scene& scene, const nlohmann::json* names,
                           TemplateLookup templates, LoadReport& report, std::string location)
    : _tree(tree), _scope(scope), _scene(scene), _names(names), _templates(std::move(templates)), _report(report),
      _location(std::move(location))
{
    // A malformed "bind" is reported once and then dropped, so the later find and items calls meet
    // either null or an object, and fields fall back to their default names.
    if (_names && !_names->is_object()) {
        _report.Error(_location, "\"bind\" must be an object of field names, found " + _names->dump());
        _names = nullptr;
    }
}

void WidgetBinder::Problem(std::string_view field, std::string_view message)
{
    _report.Error(_location + ".bind." + std::string(field), message);
}

std::optional<std::string> WidgetBinder::NameOf(std::string_view field, bool& given)
{
    given = false;
    if (_names) {
        auto it = _names->find(field);
        if (it != _names->end()) {
            // Noted before the value is checked, so a null or malformed entry is not reported
            // again as unused.
            _used.emplace_back(field);
            if (it->is_null()) return std::nullopt;  // left empty on purpose
            if (it->is_string()) {
                given = true;
                return it->get<std::string>();
            }
            Problem(field, "expected a widget name, found " + it->dump());
            return std::nullopt;
        }
    }
    // With no entry the field's own name is tried; given stays false, which keeps a failed search
    // quiet.
    return std::string(field);
}

std::vector<std::string> WidgetBinder::NamesOf(std::string_view field)
{
    std::vector<std::string> out;
    if (!_names) return out;
    auto it = _names->find(field);
    if (it == _names->end()) return out;
    _used.emplace_back(field);
    if (!it->is_array()) {
        Problem(field, "expected a list of names, found " + it->dump());
        return out;
    }
    for (const auto& n : *it) {
        if (n.is_string()) {
            out.push_back(n.get<std::string>());
        } else {
            Problem(field, "expected a name, found " + n.dump());
        }
    }
    return out;
}

Widget* WidgetBinder::FindWidget(std::string_view name) const
{
    if (_scope) {
        if (Widget* w = _scope->FindInSubtree(name)) return w;
    }
    return _tree.Find(name);
}

GameObject* WidgetBinder::FindObject(std::string_view name) const
{
    // A widget without a linked object does not end the search: a scene object of the same name
    // can still be found.
    if (Widget* w = FindWidget(name); w && w->gameObject()) return w->gameObject();
    return _scene.Find(name);
}

void WidgetBinder::Bind(std::string_view field, const WidgetTemplate*& out)
{
    out = nullptr;
    bool given = false;
    auto name = NameOf(field, given);
    if (!name) return;
    out = _templates ? _templates(*name) : nullptr;
    if (!out && given) Problem(field, "no row template named \"" + *name + "\"");
}

void WidgetBinder::ReportUnusedNames()
{
    if (!_names) return;
    for (const auto& [key, value] : _names->items()) {
        if (std::find(_used.begin(), _used.end(), key) == _used.end()) {
            _report.Error(_location + ".bind." + key, "no field of that name to bind");
        }
    }
}

}  // namespace engine::widgets
