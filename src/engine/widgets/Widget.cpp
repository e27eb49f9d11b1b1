/*
 * Widgets own their children, while the pointers to the parent and to the tree are plain back
 * references that adding and removing keep in step. Setters mark the tree's layout dirty when
 * positions may change, or only changed when the drawing does; on a widget outside a tree they
 * just store the value. Activity and opacity are kept per widget and combined by walking up the
 * parents at each query, so no cached result can go stale. Rectangles are written from the parent
 * down during arranging.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>

#include "engine/widgets/WidgetTree.h"

namespace engine::widgets {

Widget::Widget(std::string name) : _name(std::move(name)) {}

Widget::~Widget() = default;

std::optional<WidgetKind> Widget::KindNamed(std::string_view name)
{
    // The comparison is by text and case-sensitive; the index found is the enum value, so "Image"
    // at index 3 gives WidgetKind::Image.
    const auto it = std::find(WIDGET_KIND_NAMES.begin(), WIDGET_KIND_NAMES.end(), name);
    if (it == WIDGET_KIND_NAMES.end()) return std::nullopt;
    return static_cast<WidgetKind>(it - WIDGET_KIND_NAMES.begin());
}

Widget& Widget::AddChild(std::unique_ptr<Widget> child)
{
    // Taken before the move below empties the pointer; the child must not be null.
    Widget& c = *child;
    c._parent = this;
    _children.push_back(std::move(child));
    c.SetTree(_tree);
    TouchLayout();
    return c;
}

std::unique_ptr<Widget> Widget::RemoveChild(Widget& child)
{
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the child.
    std::unique_ptr<Widget> owned = std::move(*it);
    _children.erase(it);
    TouchLayout();
    owned->_parent = nullptr;
    owned->SetTree(nullptr);
    return owned;
}

void Widget::Destroy()
{
    if (!_parent) return;
    // Saved first, because RemoveChild clears _tree. A root has no parent and is left alone.
    WidgetTree* t = _tree;
    std::unique_ptr<Widget> owned = _parent->RemoveChild(*this);
    if (t) {
        t->Bury(std::move(owned));
    }
    // Outside a tree nothing can reach it any more; it goes now.
}

Widget* Widget::FindInSubtree(std::string_view widgetName)
{
    if (_name == widgetName) return this;
    for (const auto& c : _children) {
        if (Widget* w = c->FindInSubtree(widgetName)) return w;
    }
    return nullptr;
}

bool Widget::IsDescendantOf(const Widget& ancestor) const
{
    for (const Widget* w = _parent; w; w = w->_parent) {
        if (w == &ancestor) return true;
    }
    return false;
}

void Widget::SetActive(bool on)
{
    if (_active == on) return;
    _active = on;
    // Only a panel going from hidden to shown is stamped; showing it again while active does not
    // restart its time, which WidgetInput uses to hold back clicks.
    if (on && kind() == WidgetKind::Panel && _tree && _tree->now()) {
        _shownAt = _tree->now();
        _tree->NoteAppearance(*_shownAt);
    }
    TouchLayout();
    SyncObjects();
}

bool Widget::activeInHierarchy() const
{
    for (const Widget* w = this; w; w = w->_parent) {
        if (!w->_active) return false;
    }
    return true;
}

void Widget::SetOpacity(float value)
{
    if (Assign(_opacity, std::clamp(value, 0.0f, 1.0f))) Touch();
}

float Widget::EffectiveOpacity() const
{
    // A parent at 0.5 with a child at 0.5 gives 0.25.
    float o = 1.0f;
    for (const Widget* w = this; w; w = w->_parent) o *= w->_opacity;
    return o;
}

bool Widget::raycastTarget() const { return _raycast < 0 ? DefaultRaycastTarget() : _raycast > 0; }

void Widget::SetRaycastTarget(bool on) { _raycast = on ? 1 : 0; }

void Widget::SetLayout(const RectLayout& layout)
{
    if (Assign(_layout, layout)) TouchLayout();
}

void Widget::Touch()
{
    if (_tree) _tree->MarkChanged();
}

void Widget::TouchLayout()
{
    if (_tree) _tree->MarkLayoutDirty();
}

void Widget::SetTree(WidgetTree* tree)
{
    _tree = tree;
    for (auto& c : _children) c->SetTree(tree);
}

void Widget::SyncObjects()
{
    // Collect first: enabling or disabling a component may change the tree under the walk.
    std::vector<std::pair<GameObject*, bool>> objects;
    auto collect = [&objects](auto& self, Widget& w, bool parentActive) -> void {
        const bool active = parentActive && w._active;
        if (w._object) objects.emplace_back(w._object, active);
        for (auto& c : w._children) self(self, *c, active);
    };
    // Starts from the ancestors' state, so objects below a hidden parent stay inactive even when
    // their own widget is switched on.
    collect(collect, *this, !_parent || _parent->activeInHierarchy());
    for (auto& [object, active] : objects) object->SetActive(active);
}

void Widget::ArrangeChildren()
{
    for (auto& c : _children) PlaceChild(*c, c->_layout.Resolve(_rect));
}

void Widget::PlaceChild(Widget& child, const Rect& r)
{
    // The rectangle must be set before Arrange, as the child resolves its own children against it.
    child._rect = r;
    child.Arrange();
}

void Widget::Arrange() { ArrangeChildren(); }

}  // namespace engine::widgets
