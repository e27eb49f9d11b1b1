#pragma once
// Base of every element of the widget tree: a name, a place in the tree, a layout in the
// reference space, whether it is shown, a group opacity, and optionally the scene object
// whose components belong to it (a row template's root carries its row component there).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/widgets/Geometry.h"
#include "engine/widgets/RectLayout.h"

namespace engine {
class GameObject;
}

namespace engine::widgets {

class WidgetTree;

// The one list of widget kinds: each concrete widget names its own in KIND, and scene files,
// the binder's messages and the driver use the names below, in the enum's order.
enum class WidgetKind { Panel, Label, Button, Image, Slider, Container };
inline constexpr std::array<const char*, 6> WIDGET_KIND_NAMES = {"Panel", "Label",  "Button",
                                                                 "Image", "Slider", "Container"};
static_assert(WIDGET_KIND_NAMES.size() == static_cast<std::size_t>(WidgetKind::Container) + 1);

class Widget {
public:
    explicit Widget(std::string name);
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual WidgetKind kind() const = 0;
    static const char* KindName(WidgetKind kind) { return WIDGET_KIND_NAMES[static_cast<std::size_t>(kind)]; }
    // The kind a scene file's "type" names, or none.
    static std::optional<WidgetKind> KindNamed(std::string_view name);
    const char* kindName() const { return KindName(kind()); }

    const std::string& name() const { return _name; }

    // --- tree
    Widget* parent() const { return _parent; }
    WidgetTree* tree() const { return _tree; }
    const std::vector<std::unique_ptr<Widget>>& children() const { return _children; }
    Widget& AddChild(std::unique_ptr<Widget> child);
    template <class T>
    T& AddChild(std::string childName)
    {
        return static_cast<T&>(AddChild(std::make_unique<T>(std::move(childName))));
    }
    // Takes the child out of the tree and hands it over; null when it is not a child.
    std::unique_ptr<Widget> RemoveChild(Widget& child);
    // Leaves the tree now; it and its scene objects are released at the end of the frame.
    void Destroy();
    // The first widget of that name in this subtree (itself included), depth first.
    Widget* FindInSubtree(std::string_view widgetName);
    template <class T>
    T* FindInSubtree(std::string_view widgetName)
    {
        return dynamic_cast<T*>(FindInSubtree(widgetName));
    }
    bool IsDescendantOf(const Widget& ancestor) const;

    // --- shown and hidden
    bool activeSelf() const { return _active; }
    void SetActive(bool on);
    bool activeInHierarchy() const;
    // When this panel was last shown, by its tree's time; never for other kinds of widget.
    std::optional<double> shownAt() const { return _shownAt; }
    // Group opacity, multiplied down the tree (fades of whole panels).
    float opacity() const { return _opacity; }
    void SetOpacity(float value);
    float EffectiveOpacity() const;
    // Whether a tap stops here; unset, each kind has its default.
    bool raycastTarget() const;
    void SetRaycastTarget(bool on);

    // --- layout
    const RectLayout& layout() const { return _layout; }
    void SetLayout(const RectLayout& layout);
    // Reference-space rectangle as of the tree's last layout pass.
    const Rect& rect() const { return _rect; }

    // --- the scene object carrying this widget's components (may be null)
    GameObject* gameObject() const { return _object; }
    void LinkObject(GameObject* object) { _object = object; }
    template <class T>
    T* GetComponent() const;

protected:
    // Stores a setting; false when it already had that value, so nothing needs redrawing.
    template <class T>
    static bool Assign(T& field, T value)
    {
        if (field == value) return false;
        field = std::move(value);
        return true;
    }
    void Touch();        // something drawn changed
    void TouchLayout();  // a position or size changed
    virtual bool DefaultRaycastTarget() const { return false; }
    // Places every child; the default resolves each child's own layout in this rectangle.
    virtual void ArrangeChildren();
    void PlaceChild(Widget& child, const Rect& r);

private:
    friend class WidgetTree;
    void SetTree(WidgetTree* tree);
    void SyncObjects();
    void Arrange();

    std::string _name;
    Widget* _parent = nullptr;
    WidgetTree* _tree = nullptr;
    std::vector<std::unique_ptr<Widget>> _children;
    bool _active = true;
    std::optional<double> _shownAt;
    float _opacity = 1.0f;
    signed char _raycast = -1;  // -1: the kind's default
    RectLayout _layout;
    Rect _rect;
    GameObject* _object = nullptr;
};

}  // namespace engine::widgets

#include "engine/Component.h"

namespace engine::widgets {

template <class T>
T* Widget::GetComponent() const
{
    return _object ? _object->GetComponent<T>() : nullptr;
}

}  // namespace engine::widgets
