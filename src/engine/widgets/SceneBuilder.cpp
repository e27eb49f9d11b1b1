/*
 * Turns a scene document into live objects in two stages: everything is constructed first, then
 * widget fields are bound. Build keeps the styles, reads objects, templates and widgets in that
 * order, and ends with BindAll. A Pass carries what one run shares: the report, the names seen so
 * far and the components waiting to be bound. Styles and templates live in the builder instead,
 * because Instantiate sends template nodes through the same BuildNode path after loading.
 */
#include "engine/widgets/SceneBuilder.h"

#include "engine/ComponentRegistry.h"
#include "engine/ComponentSettings.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetBinder.h"
#include "engine/widgets/WidgetLink.h"
#include "engine/widgets/WidgetSettings.h"
#include "engine/widgets/WidgetUser.h"

namespace engine::widgets {
namespace {

// A single static instance, so the returned reference outlives the call; BuildComponents reads
// from it when an entry has no usable settings.
const nlohmann::json& EmptyObject()
{
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// Keys a node keeps to itself: a style carries properties, never widgets or components.
bool IsSubtree(std::string_view key) { return key == "children" || key == "components"; }

// Call it once reading is over: errors that the settings collect afterwards do not reach the
// report.
void CopyErrors(const ComponentSettings& settings, LoadReport& report)
{
    for (const auto& e : settings.errors()) report.Add(e);
}

}  // namespace

// The picture lookup captures this, so the builder has to stay at one address for as long as
// _reader is used. _context is read at each lookup, not when the lambda is made.
SceneBuilder::SceneBuilder(SceneContext context, std::string fileName)
    : _context(context), _fileName(std::move(fileName)),
      _reader([this](std::string_view name) { return Picture::Find(_context.resources, name); })
{
}

// For a file "menu.json", pointer "/widgets/0" and name "title" give "menu.json:/widgets/0
// (title)". An empty pointer stands for the document root and is shown as "/".
std::string SceneBuilder::Location(const std::string& pointer, std::string_view name) const
{
    std::string loc = _fileName + ":" + (pointer.empty() ? "/" : pointer);
    if (!name.empty()) loc += " (" + std::string(name) + ")";
    return loc;
}

// The builder must already be owned by a shared_ptr, as shared_from_this throws otherwise. The
// canvas is made before the document is looked at, so a document of the wrong type still leaves a
// scene with a canvas.
void SceneBuilder::Build(Scene& scene, const nlohmann::json& doc, LoadReport& report)
{
    _scene = &scene;
    GameObject& canvasObject = scene.CreateObject("Canvas");
    _canvas = canvasObject.AddComponent<Canvas>();
    _canvas->SetBuilder(shared_from_this());
    if (!doc.is_object()) {
        report.Unreadable(Location(""), "a scene file is a JSON object, found " + std::string(doc.type_name()));
        return;
    }

    // One name set serves objects and widgets alike, so an object and a widget sharing a name
    // count as duplicates.
    Pass pass{report, true, {}, {}};
    ComponentSettings top(doc, Location(""));
    Color background = _canvas->tree().background();
    ReadColor(top, "background", background);
    _canvas->tree().SetBackground(background);
    if (const auto* styles = top.Find("styles")) {
        if (styles->is_object()) {
            for (const auto& [name, style] : styles->items()) {
                if (style.is_object()) {
                    // Copied, because the document may be gone by the time Instantiate merges
                    // styles for a new row.
                    _styles[name] = style;
                } else {
                    report.Error(Location("/styles/" + name), "a style is an object of properties");
                }
            }
        } else {
            top.ReportError("styles", "expected an object of named styles");
        }
    }
    // Styles are complete by now, which templates and widgets rely on when they merge them.
    // Components created here may name widgets that do not exist yet; their binding waits for
    // BindAll.
    if (const auto* objects = top.Find("objects")) BuildObjects(*objects, pass);
    if (const auto* templates = top.Find("templates")) BuildTemplates(*templates, pass);
    if (const auto* widgets = top.Find("widgets")) {
        if (widgets->is_array()) {
            for (std::size_t i = 0; i < widgets->size(); ++i) {
                BuildNode((*widgets)[i], _canvas->tree().root(), "/widgets/" + std::to_string(i), pass);
            }
        } else {
            top.ReportError("widgets", "expected a list of widgets");
        }
    }
    // Has to follow the last Find on the top level, or keys that are handled would be listed as
    // unread.
    top.ReportUnreadKeys();
    CopyErrors(top, report);
    // Comes last so that a component can name a widget or template that stands anywhere in the
    // file. The document must still be alive, since the pending binds point into it.
    BindAll(pass);
}

void SceneBuilder::BuildObjects(const nlohmann::json& list, Pass& pass)
{
    if (!list.is_array()) {
        pass.report.Error(Location("/objects"), "expected a list of objects");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string pointer = "/objects/" + std::to_string(i);
        const auto& entry = list[i];
        if (!entry.is_object()) {
            pass.report.Error(Location(pointer), "an object is a JSON object, found " + entry.dump());
            continue;
        }
        std::string name;
        ComponentSettings props(entry, Location(pointer));
        props.Read("name", name);
        // Worked out again now that the name is known, so that later messages can show it. A
        // missing name stays empty and the object is still built.
        const std::string loc = Location(pointer, name);
        bool active = true;
        props.Read("active", active);
        const auto* components = props.Find("components");
        props.ReportUnreadKeys();
        CopyErrors(props, pass.report);
        NoteName(name, loc, pass);
        GameObject& object = _scene->CreateObject(name);
        object.SetActive(active);
        // The null scope tells the binder that these components belong to no widget.
        if (components) BuildComponents(*components, &object, nullptr, pointer + "/components", pass);
    }
}

void SceneBuilder::BuildTemplates(const nlohmann::json& list, Pass& pass)
{
    if (!list.is_array()) {
        pass.report.Error(Location("/templates"), "expected a list of row templates");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string pointer = "/templates/" + std::to_string(i);
        const auto& node = list[i];
        const auto nameIt = node.is_object() ? node.find("name") : node.end();
        // The order of the tests matters: nameIt is dereferenced only once it is known not to be
        // the end iterator.
        if (!node.is_object() || nameIt == node.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
            pass.report.Error(Location(pointer), "a row template is a widget with a name");
            continue;
        }
        const std::string name = nameIt->get<std::string>();
        // The first template of a name wins; a later one is reported and neither checked nor
        // stored.
        if (_templates.contains(name)) {
            pass.report.Error(Location(pointer, name),
                              "duplicate template name \"" + name + "\" (first at " +
                                  Location(_templates.at(name)->pointer(), name) + ")");
            continue;
        }
        // Checked once now, against a scratch parent, so that its problems show at load.
        Pass check{pass.report, false, {}, {}};
        // The separate Pass keeps template names from clashing with those of the scene. As
        // makeObjects is off, no object or pending bind points into the scratch tree, which dies
        // at the end of this iteration.
        Container scratch("");
        BuildNode(node, scratch, pointer, check);
        // Stored even if the check reported problems, so a template can still be copied with its
        // faulty parts skipped.
        _templates[name] = std::make_unique<WidgetTemplate>(name, node, pointer, *this);
    }
}

// emplace leaves an existing entry alone, so a third use of a name is also reported against the
// first. A duplicate is only reported; the caller goes on and builds it. Empty names are exempt.
void SceneBuilder::NoteName(const std::string& name, const std::string& location, Pass& pass)
{
    if (name.empty()) return;
    auto [it, fresh] = pass.names.emplace(name, location);
    if (!fresh) pass.report.Error(location, "duplicate name \"" + name + "\" (first at " + it->second + ")");
}

// Later styles override earlier ones, and the node overrides them all. With a style of fontSize 44
// and bold true, a node giving fontSize 30 ends up with 30 and bold. Merging is shallow: a nested
// value is replaced whole. An unknown style is reported and the remaining ones still apply.
nlohmann::json SceneBuilder::MergeStyles(const nlohmann::json& node, const std::string& location, Pass& pass) const
{
    nlohmann::json merged = nlohmann::json::object();
    const auto it = node.find("style");
    std::vector<std::string> names;
    if (it == node.end()) {
        // unstyled
    } else if (it->is_string()) {
        names.push_back(it->get<std::string>());
    } else if (it->is_array()) {
        for (const auto& n : *it) {
            if (n.is_string()) names.push_back(n.get<std::string>());
        }
    } else {
        pass.report.Error(location + ".style", "expected a style name or a list of them, found " + it->dump());
    }
    for (const auto& n : names) {
        auto s = _styles.find(n);
        if (s == _styles.end()) {
            pass.report.Error(location + ".style", "no style named \"" + n + "\"");
            continue;
        }
        for (const auto& [key, value] : s->second.items()) merged[key] = value;
    }
    for (const auto& [key, value] : node.items()) {
        if (!IsSubtree(key)) merged[key] = value;
    }
    return merged;
}

// Builds one widget, then its components, then its children by recursion. A node without a known
// type is dropped together with its whole subtree, before anything is added to the parent.
void SceneBuilder::BuildNode(const nlohmann::json& node, Widget& parent, const std::string& pointer, Pass& pass)
{
    if (!node.is_object()) {
        pass.report.Error(Location(pointer), "a widget is a JSON object, found " + node.dump());
        return;
    }
    const auto typeIt = node.find("type");
    const auto nameIt = node.find("name");
    // A name that is not a string is treated as empty, so the widget is reported but still built.
    const std::string name = nameIt != node.end() && nameIt->is_string() ? nameIt->get<std::string>() : "";
    const std::string loc = Location(pointer, name);
    if (nameIt != node.end() && !nameIt->is_string()) pass.report.Error(loc, "\"name\" must be a text");
    if (typeIt == node.end() || !typeIt->is_string()) {
        pass.report.Error(loc, "a widget needs a \"type\": Panel, Label, Button, Image, Slider or Container");
        return;
    }
    auto made = WidgetReader::Create(typeIt->get<std::string>(), name);
    if (!made) {
        pass.report.Error(loc, "unknown widget type \"" + typeIt->get<std::string>() +
                                   "\" (Panel, Label, Button, Image, Slider or Container)");
        return;
    }
    NoteName(name, loc, pass);
    // Attached before its properties are applied, so that the widget already knows its parent and
    // tree when they are set. The parent owns it from here on.
    Widget& w = parent.AddChild(std::move(made));

    const nlohmann::json merged = MergeStyles(node, loc, pass);
    ComponentSettings props(merged, loc);
    // Looked up only to mark them as read; they were handled above or in MergeStyles.
    for (const char* structural : {"type", "name", "style"}) props.Find(structural);
    // Children and components come from the node, not from merged: pending binds keep pointers
    // into the components until BindAll, while merged is gone when this call returns.
    const auto childrenIt = node.find("children");
    const auto* children = childrenIt != node.end() ? &*childrenIt : nullptr;
    const auto componentsIt = node.find("components");
    const auto* components = componentsIt != node.end() ? &*componentsIt : nullptr;
    _reader.Apply(props, w);
    props.ReportUnreadKeys();
    CopyErrors(props, pass.report);

    if (components) {
        GameObject* object = nullptr;
        // Only a widget with components gets a scene object. It shares the widget's name without a
        // second NoteName, which would report it as a duplicate.
        if (pass.makeObjects) {
            object = &_scene->CreateObject(name);
            // The ancestors are fully set up at this point, since children are built last, so the
            // active state takes them into account.
            object->SetActive(w.activeInHierarchy());
            object->AddComponent<WidgetLink>()->SetWidget(&w);
            w.LinkObject(object);
        }
        // In a checking pass object is still null; the entries are validated all the same.
        BuildComponents(*components, object, &w, pointer + "/components", pass);
    }
    if (children) {
        if (!children->is_array()) {
            pass.report.Error(loc + ".children", "expected a list of widgets");
        } else {
            for (std::size_t i = 0; i < children->size(); ++i) {
                BuildNode((*children)[i], w, pointer + "/children/" + std::to_string(i), pass);
            }
        }
    }
}

// Creates and configures the listed components on object, or only validates the entries when there
// is none. A bad entry is skipped without affecting its neighbours.
void SceneBuilder::BuildComponents(const nlohmann::json& list, GameObject* object, Widget* scope,
                                   const std::string& pointer, Pass& pass)
{
    if (!list.is_array()) {
        pass.report.Error(Location(pointer), "expected a list of components");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        const std::string loc = Location(pointer + "/" + std::to_string(i));
        if (!entry.is_object()) {
            pass.report.Error(loc, "a component is a JSON object, found " + entry.dump());
            continue;
        }
        std::string type;
        ComponentSettings props(entry, loc);
        props.Read("type", type);
        bool enabled = true;
        props.Read("enabled", enabled);
        const nlohmann::json* settings = props.Find("settings");
        const nlohmann::json* names = props.Find("bind");
        props.ReportUnreadKeys();
        CopyErrors(props, pass.report);
        // A missing type leaves an empty string and is normally caught here too. Without a
        // registry, every type counts as unknown.
        if (!_context.registry || !_context.registry->Knows(type)) {
            pass.report.Error(loc, "unknown component \"" + type + "\"");
            continue;
        }
        if (settings && !settings->is_object()) {
            pass.report.Error(loc + ".settings", "expected an object of settings, found " + settings->dump());
            // The component is still created, as if it had no settings.
            settings = nullptr;
        }
        // Checking ends here, because the remaining steps need a real component.
        if (!pass.makeObjects || !object) continue;

        Component* c = object->Attach(_context.registry->Create(type));
        c->SetEnabled(enabled);
        ComponentSettings values(settings ? *settings : EmptyObject(), loc + " " + type);
        c->Configure(values);
        values.ReportUnreadKeys();
        CopyErrors(values, pass.report);
        if (dynamic_cast<WidgetUser*>(c)) {
            // Binding is put off until every widget of the pass exists. names points into the JSON
            // and may be null when the entry has no "bind".
            pass.binds.push_back({c, names, scope, loc + " " + type});
        } else if (names) {
            pass.report.Error(loc + ".bind", "component \"" + type + "\" has no widget fields");
        }
    }
}

void SceneBuilder::BindAll(Pass& pass)
{
    for (const PendingBind& b : pass.binds) {
        WidgetBinder binder(_canvas->tree(), b.scope, *_scene, b.names,
                            [this](std::string_view n) { return FindTemplate(n); }, pass.report, b.location);
        // The cast cannot give null: BuildComponents queues only components that passed the same
        // cast.
        dynamic_cast<WidgetUser*>(b.component)->BindWidgets(binder);
        binder.ReportUnusedNames();
    }
}

// Copies a template under parent and returns the new widget, owned by parent, or null if none was
// made. The parent must belong to the tree of this builder's canvas, so nothing can be copied
// before Build.
Widget* SceneBuilder::Instantiate(const WidgetTemplate& t, Widget& parent)
{
    if (!_scene || !_canvas || parent.tree() != &_canvas->tree()) {
        Log::Warning("Scene: row template \"{}\" can only be copied under a widget of its scene", t.name());
        return nullptr;
    }
    Widget* made = nullptr;
    _scene->Instantiate([&](Scene&) {
        LoadReport report;  // the template's own problems were reported at load
        // A fresh name set for each copy, so that many rows from one template are not taken for
        // duplicates of each other.
        Pass pass{report, true, {}, {}};
        const std::size_t before = parent.children().size();
        BuildNode(t.node(), parent, t.pointer(), pass);
        // BuildNode returns nothing, so the child count tells whether it added a widget: going
        // from 3 to 4 means the last child is the copy.
        if (parent.children().size() > before) made = parent.children().back().get();
        BindAll(pass);
    });
    return made;
}

// The pointer stays valid as long as the builder lives, since templates are never removed or
// replaced.
const WidgetTemplate* SceneBuilder::FindTemplate(std::string_view name) const
{
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : it->second.get();
}

}  // namespace engine::widgets
