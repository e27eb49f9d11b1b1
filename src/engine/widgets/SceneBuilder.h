#pragma once
// Builds a scene from its parsed file: the canvas with the widget tree, the scene objects,
// the components (by their registered names, with their settings), the row templates, and
// then the widget fields of every component, bound by name. Each problem is reported with
// its place and skipped; everything else is built. Kept alive by the canvas, as row
// templates are built by it while the scene runs.
//
// File layout:
//   { "background": "#F4F1EA",
//     "styles":    { "title": { "fontSize": 44, "bold": true } },
//     "objects":   [ { "name": "Managers", "components": [ { "type": "GameManager",
//                      "settings": { ... }, "bind": { "field": "widgetName" } } ] } ],
//     "widgets":   [ { "type": "Panel", "name": "mainMenuPanel", "anchor": "fill",
//                      "children": [ ... ], "components": [ ... ] } ],
//     "templates": [ { "type": "Panel", "name": "workStatTemplate", ... } ] }

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/widgets/LoadReport.h"
#include "engine/widgets/WidgetReader.h"
#include "engine/widgets/WidgetTemplate.h"

namespace engine {
class Component;
class ComponentRegistry;
class GameObject;
class ResourceLookup;
class Scene;
}  // namespace engine

namespace engine::widgets {

class Canvas;
class Widget;

struct SceneContext {
    const ComponentRegistry* registry = nullptr;
    const ResourceLookup* resources = nullptr;  // pictures, and the scene file itself
};

class SceneBuilder : public std::enable_shared_from_this<SceneBuilder> {
public:
    SceneBuilder(SceneContext context, std::string fileName);

    // Builds into a scene that is loading. Problems go to `report`.
    void Build(Scene& scene, const nlohmann::json& doc, LoadReport& report);

    Widget* Instantiate(const WidgetTemplate& t, Widget& parent);
    const WidgetTemplate* FindTemplate(std::string_view name) const;

private:
    struct PendingBind {
        Component* component;
        const nlohmann::json* names;
        Widget* scope;
        std::string location;
    };
    struct Pass {
        LoadReport& report;
        bool makeObjects;  // false: only check the description (row templates at load)
        std::map<std::string, std::string, std::less<>> names;
        std::vector<PendingBind> binds;
    };

    std::string Location(const std::string& pointer, std::string_view name = {}) const;
    void BuildObjects(const nlohmann::json& list, Pass& pass);
    void BuildTemplates(const nlohmann::json& list, Pass& pass);
    void BuildNode(const nlohmann::json& node, Widget& parent, const std::string& pointer, Pass& pass);
    void BuildComponents(const nlohmann::json& list, GameObject* object, Widget* scope, const std::string& pointer,
                         Pass& pass);
    void NoteName(const std::string& name, const std::string& location, Pass& pass);
    // The node's properties over those of its styles. Children and components stay in the
    // node, so a deep tree is never copied level by level.
    nlohmann::json MergeStyles(const nlohmann::json& node, const std::string& location, Pass& pass) const;
    void BindAll(Pass& pass);

    SceneContext _context;
    std::string _fileName;
    Scene* _scene = nullptr;
    Canvas* _canvas = nullptr;
    WidgetReader _reader;
    std::map<std::string, nlohmann::json, std::less<>> _styles;
    std::map<std::string, std::unique_ptr<WidgetTemplate>, std::less<>> _templates;
};

}  // namespace engine::widgets
