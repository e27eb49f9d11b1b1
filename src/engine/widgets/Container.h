#pragma once
// Holds a list of children — change rows, achievement cards — and places them: freely by their
// own layouts, one under another, side by side, or in a grid. Hidden children take no place.
// Row templates are instantiated under a container; its children can be listed and destroyed.

#include "engine/widgets/Widget.h"

namespace engine::widgets {

enum class ContainerLayout { Free, Vertical, Horizontal, Grid };
enum class CrossAlign { Start, Center, End };

class Container : public Widget {
public:
    using Widget::Widget;

    static constexpr WidgetKind KIND = WidgetKind::Container;
    WidgetKind kind() const override { return KIND; }

    ContainerLayout arrangement() const { return _arrangement; }
    void SetArrangement(ContainerLayout a);
    const Insets& padding() const { return _padding; }
    void SetPadding(const Insets& p);
    // Gap between neighbours: x between columns, y between rows.
    Vec2 spacing() const { return _spacing; }
    void SetSpacing(Vec2 s);
    // Grid: size of every cell, and the number of columns (0: as many as fit).
    Vec2 cellSize() const { return _cellSize; }
    void SetCellSize(Vec2 s);
    int columns() const { return _columns; }
    void SetColumns(int n);
    // Lists: where a child narrower than the container sits across the list.
    CrossAlign crossAlign() const { return _crossAlign; }
    void SetCrossAlign(CrossAlign a);

    // Children outside the rectangle are cut off; with scrolling the list moves under it.
    bool clip() const { return _clip; }
    void SetClip(bool on);
    bool scrollable() const { return _scrollable; }
    void SetScrollable(bool on);
    float scrollOffset() const { return _scroll; }
    // Moves the content by `delta` reference units along the list, kept inside its extent.
    void ScrollBy(float delta);
    // Length of the placed children along the list, padding included (after a layout pass).
    float contentLength() const { return _contentLength; }

    std::size_t childCount() const { return children().size(); }
    Widget* child(std::size_t index) const { return index < childCount() ? children()[index].get() : nullptr; }
    void DestroyChildren();

protected:
    void ArrangeChildren() override;

private:
    float MaxScroll() const;

    ContainerLayout _arrangement = ContainerLayout::Free;
    Insets _padding;
    Vec2 _spacing;
    Vec2 _cellSize{100.0f, 100.0f};
    int _columns = 0;
    CrossAlign _crossAlign = CrossAlign::Start;
    bool _clip = false;
    bool _scrollable = false;
    float _scroll = 0.0f;
    float _contentLength = 0.0f;
};

}  // namespace engine::widgets
