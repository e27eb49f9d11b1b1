#pragma once
// The widgets of one scene, laid out in the 720-wide reference space: 1280 high, or taller
// when the window it is shown in is (FitTo). Every change that
// shows on the screen raises the revision, so a frame whose revision is unchanged need not be
// drawn again. Destroyed widgets wait a frame before they are freed, as their scene objects do.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Sequence.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Viewport.h"

namespace engine::widgets {

class WidgetTree {
public:
    static constexpr float REFERENCE_WIDTH = 720.0f;
    // The height the scene is designed at, and the least it is laid out in.
    static constexpr float REFERENCE_HEIGHT = 1280.0f;

    WidgetTree();
    ~WidgetTree();
    WidgetTree(const WidgetTree&) = delete;
    WidgetTree& operator=(const WidgetTree&) = delete;

    // A free container filling the reference space; the scene's widgets are its children.
    Container& root() { return *_root; }
    const Container& root() const { return *_root; }

    // The first widget of that name, depth first in drawing order.
    Widget* Find(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const
    {
        return dynamic_cast<T*>(Find(name));
    }

    // Lays the tree out in the reference space of that window; whoever maps input or draws
    // through a viewport fits the tree to it first (a reload brings a tree of 1280).
    void FitTo(const Viewport& view);
    float referenceHeight() const { return _referenceHeight; }

    std::uint64_t revision() const { return _revision; }
    void MarkChanged() { ++_revision; }
    void MarkLayoutDirty()
    {
        _layoutDirty = true;
        ++_revision;
    }
    // Resolves every rectangle when something moved since the last pass.
    void UpdateLayout();

    // Colour of the reference area behind every widget.
    const Color& background() const { return _background; }
    void SetBackground(const Color& c)
    {
        _background = c;
        MarkChanged();
    }

    // How the player asked the tree to be shown (the settings panel): text larger by a factor,
    // high contrast, and motion reduced to fades. Text size moves every label, so the layout
    // is resolved again.
    struct Presentation {
        float textScale = 1.0f;
        bool highContrast = false;
        bool reduceMotion = false;
        friend bool operator==(const Presentation&, const Presentation&) = default;
    };
    const Presentation& presentation() const { return _presentation; }
    void SetPresentation(const Presentation& p)
    {
        if (p == _presentation) return;
        _presentation = p;
        MarkLayoutDirty();
    }
    // The time of the frame being run, kept by the canvas of a running scene. A tree without
    // it (one built by hand) has no appear guard: its panels take taps at once.
    std::optional<double> now() const { return _now; }
    void SetNow(double seconds) { _now = seconds; }
    // When a panel last appeared, for whoever wakes the frame loop as its guard ends.
    double lastAppearance() const { return _lastAppearance; }
    void NoteAppearance(double seconds) { _lastAppearance = seconds; }

    // Motions under way (Motion.h). Settling stops them, and a stopped motion leaves its widgets
    // where they end; no time runs, so a panel's appear guard still counts from its appearance.
    SequenceHandle Track(SequenceHandle motion);
    std::size_t moving() const;
    void SettleMotions();
    // The button a tap pressed and how far down it is (0 to 1), for the renderer, which only
    // compares it: a pressed button may be destroyed by its own click.
    const Widget* pressed() const { return _pressed; }
    float pressDepth() const { return _pressDepth; }
    void SetPressed(const Widget* button, float depth)
    {
        _pressed = button;
        _pressDepth = depth;
        MarkChanged();
    }

    // Frame bookkeeping for destroyed widgets: kept until the frame after next, when their
    // scene objects are gone too.
    void Bury(std::unique_ptr<Widget> widget);
    void BeginFrame(std::uint64_t frame);
    std::size_t buriedCount() const { return _buried.size(); }

private:
    struct Buried {
        std::unique_ptr<Widget> widget;
        std::uint64_t frame;
    };

    std::unique_ptr<Container> _root;
    std::vector<Buried> _buried;
    std::uint64_t _revision = 1;
    std::uint64_t _frame = 0;
    std::optional<double> _now;
    double _lastAppearance = 0.0;
    bool _layoutDirty = true;
    float _referenceHeight = REFERENCE_HEIGHT;
    Color _background{0.96f, 0.95f, 0.92f, 1.0f};
    Presentation _presentation;
    std::vector<SequenceHandle> _motions;
    const Widget* _pressed = nullptr;
    float _pressDepth = 0.0f;
};

}  // namespace engine::widgets
