/*
 * Places children inside the padded rectangle and keeps the scroll offset within their extent.
 * Setters bring values into range and ask for a new layout; ArrangeChildren then computes the
 * rectangles and records the content length. MaxScroll derives the scroll limit from that length,
 * so ScrollBy works with the extent of the last layout pass.
 */
#include "engine/widgets/Container.h"

#include <algorithm>
#include <cmath>

namespace engine::widgets {
namespace {

// With start 10, space 200 and length 50, Center gives 85 and End gives 160. A child longer than
// the space sticks out on both sides when centred.
float CrossPosition(CrossAlign a, float start, float space, float length)
{
    switch (a) {
    case CrossAlign::Start: return start;
    case CrossAlign::Center: return start + (space - length) * 0.5f;
    case CrossAlign::End: return start + space - length;
    }
    return start;
}

}  // namespace

void Container::SetArrangement(ContainerLayout a)
{
    _arrangement = a;
    TouchLayout();
}

void Container::SetPadding(const Insets& p)
{
    _padding = p;
    TouchLayout();
}

void Container::SetSpacing(Vec2 s)
{
    // Never below zero, so a grid's cell plus spacing stays at least one unit.
    _spacing = {std::max(s.x, 0.0f), std::max(s.y, 0.0f)};
    TouchLayout();
}

void Container::SetCellSize(Vec2 s)
{
    // At least one unit, so the column count in ArrangeChildren never divides by zero.
    _cellSize = {std::max(s.x, 1.0f), std::max(s.y, 1.0f)};
    TouchLayout();
}

void Container::SetColumns(int n)
{
    _columns = std::max(n, 0);
    TouchLayout();
}

void Container::SetCrossAlign(CrossAlign a)
{
    _crossAlign = a;
    TouchLayout();
}

void Container::SetClip(bool on)
{
    _clip = on;
    // Touch() is enough here, since clipping moves no child.
    Touch();
}

void Container::SetScrollable(bool on)
{
    _scrollable = on;
    // Scrolled children leave the rectangle, so scrolling brings clipping with it. Switching
    // scrolling off leaves clipping as it was, and either way the offset returns to 0.
    if (on) _clip = true;
    _scroll = 0.0f;
    TouchLayout();
}

float Container::MaxScroll() const
{
    // A grid scrolls downwards like a vertical list, so only Horizontal measures the width. The
    // whole rectangle counts as the view because the content length includes the padding: content
    // of 500 in a view of 300 scrolls by up to 200.
    const float view = _arrangement == ContainerLayout::Horizontal ? rect().w : rect().h;
    return std::max(0.0f, _contentLength - view);
}

void Container::ScrollBy(float delta)
{
    if (!_scrollable) return;
    const float next = std::clamp(_scroll + delta, 0.0f, MaxScroll());
    if (next == _scroll) return;
    _scroll = next;
    TouchLayout();
}

void Container::DestroyChildren()
{
    // Destroy() takes the child out of the list; walk from the back.
    while (!children().empty()) {
        Widget& last = *children().back();
        // Each branch must shorten the list, or the loop would not end. A container outside a tree
        // detaches the child itself.
        if (tree()) {
            last.Destroy();
        } else {
            RemoveChild(last);
        }
    }
}

void Container::ArrangeChildren()
{
    if (_arrangement == ContainerLayout::Free) {
        Widget::ArrangeChildren();
        _contentLength = 0.0f;
        return;
    }
    const Rect& r = rect();
    const Rect inner{r.x + _padding.left, r.y + _padding.top, r.w - _padding.left - _padding.right,
                     r.h - _padding.top - _padding.bottom};
    const bool vertical = _arrangement == ContainerLayout::Vertical;
    float cursor = 0.0f;
    int placed = 0;

    if (_arrangement == ContainerLayout::Grid) {
        int cols = _columns;
        // n columns need only n - 1 gaps, so one spacing is added to the width before dividing:
        // width 320, cells of 100 and gaps of 10 give 330 / 110 = 3 columns.
        if (cols <= 0) {
            // Written so that a rect that is not a number, or absurdly wide, still gives a sane count.
            const float fit = std::floor((inner.w + _spacing.x) / (_cellSize.x + _spacing.x));
            cols = fit >= 1.0f ? static_cast<int>(std::min(fit, 100000.0f)) : 1;
        }
        for (const auto& c : children()) {
            if (!c->activeSelf()) {
                // A hidden child still gets a rectangle from its own layout, but uses up no cell.
                PlaceChild(*c, c->layout().Resolve(inner));
                continue;
            }
            const int row = placed / cols;
            const int col = placed % cols;
            PlaceChild(*c, {inner.x + static_cast<float>(col) * (_cellSize.x + _spacing.x),
                            inner.y - _scroll + static_cast<float>(row) * (_cellSize.y + _spacing.y), _cellSize.x,
                            _cellSize.y});
            ++placed;
        }
        // Rounds up: 7 children in 3 columns make 3 rows. With none placed there are 0 rows, and
        // the max below cuts off the negative gap.
        const int rows = (placed + cols - 1) / cols;
        _contentLength = _padding.top + _padding.bottom +
                         std::max(0.0f, static_cast<float>(rows) * (_cellSize.y + _spacing.y) - _spacing.y);
        // Lowers the offset if the content got shorter. MaxScroll reads _contentLength, so that
        // has to be set first.
        _scroll = std::min(_scroll, MaxScroll());
        return;
    }

    for (const auto& c : children()) {
        const RectLayout& l = c->layout();
        const Rect own = l.Resolve(inner);
        if (!c->activeSelf()) {
            PlaceChild(*c, own);
            continue;
        }
        // The gap goes before each child but the first, so none trails: heights 40 and 60 with
        // spacing 10 start at 0 and 50, and the cursor ends at 110.
        if (placed > 0) cursor += vertical ? _spacing.y : _spacing.x;
        Rect placedRect = own;
        if (vertical) {
            placedRect.y = inner.y - _scroll + cursor;
            // A child that stretches across the list keeps the position from its own layout; only
            // one of fixed width is aligned.
            if (!l.StretchesX()) placedRect.x = CrossPosition(_crossAlign, inner.x, inner.w, own.w);
            cursor += own.h;
        } else {
            placedRect.x = inner.x - _scroll + cursor;
            if (!l.StretchesY()) placedRect.y = CrossPosition(_crossAlign, inner.y, inner.h, own.h);
            cursor += own.w;
        }
        PlaceChild(*c, placedRect);
        ++placed;
    }
    _contentLength = cursor + (vertical ? _padding.top + _padding.bottom : _padding.left + _padding.right);
    _scroll = std::min(_scroll, MaxScroll());
}

}  // namespace engine::widgets
