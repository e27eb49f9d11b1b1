/*
 * Turns taps, scrolling and key presses into clicks and focus moves on the widget tree. A tap
 * looks for the topmost widget that accepts it, while keys choose among the buttons of one
 * outermost panel; both end in Click, which holds back clicks on freshly shown panels and
 * announces the successful ones. Layout is updated before a point is tested, since the search
 * relies on current rectangles. The focus is a bare pointer that is checked against the live tree
 * at each use.
 */
#include "engine/widgets/WidgetInput.h"

#include <algorithm>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Panel.h"

namespace engine::widgets {
namespace {

// A disabled graphic or a fully transparent widget lets the tap through to whatever lies beneath,
// even when it is a raycast target.
bool TakesTaps(const Widget& w)
{
    if (!w.raycastTarget()) return false;
    if (const auto* g = dynamic_cast<const Graphic*>(&w); g && !g->enabled()) return false;
    return w.EffectiveOpacity() > 0.0f;
}

bool Clips(const Widget& w)
{
    const auto* c = dynamic_cast<const Container*>(&w);
    return c && c->clip();
}

// The topmost shown widget under the point that `wanted` accepts; a clipping container hides
// whatever of its subtree lies outside it.
template <class Wanted>
Widget* TopmostIn(Widget& w, Vec2 p, Wanted wanted)
{
    if (!w.activeSelf()) return nullptr;
    if (Clips(w) && !w.rect().Contains(p)) return nullptr;
    const auto& kids = w.children();
    // Later children lie over earlier ones, and children over their parent, so the walk runs
    // backwards and tests the widget itself last. Without clipping, a child reaching outside its
    // parent can still be hit.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (Widget* hit = TopmostIn(**it, p, wanted)) return hit;
    }
    return wanted(w) && w.rect().Contains(p) ? &w : nullptr;
}

Widget* HitIn(Widget& w, Vec2 p) { return TopmostIn(w, p, TakesTaps); }

Container* ScrollableIn(Widget& w, Vec2 p)
{
    // The cast holds because the predicate accepts containers only. Opacity and raycast settings
    // play no part here, unlike in HitIn.
    return static_cast<Container*>(TopmostIn(w, p, [](const Widget& x) {
        const auto* c = dynamic_cast<const Container*>(&x);
        return c && c->scrollable();
    }));
}

// The button a tap on a panel's background or text stands for: the nearest panel above the
// hit that names one.
Button* TapButtonFor(Widget* hit)
{
    for (Widget* w = hit; w; w = w->parent()) {
        const auto* panel = dynamic_cast<const Panel*>(w);
        if (!panel || panel->tapButton().empty()) continue;
        // The nearest panel naming a button ends the search, even if no such button is found
        // inside it.
        return w->FindInSubtree<Button>(panel->tapButton());
    }
    return nullptr;
}

// Parents come before children and siblings keep their order; the digit keys and Tab follow this
// sequence.
void CollectButtons(Widget& w, std::vector<Button*>& out)
{
    if (!w.activeSelf()) return;
    if (auto* b = dynamic_cast<Button*>(&w)) out.push_back(b);
    for (const auto& c : w.children()) CollectButtons(*c, out);
}

}  // namespace

Widget* WidgetInput::HitTest(Vec2 point)
{
    _tree.UpdateLayout();
    return HitIn(_tree.root(), point);
}

double WidgetInput::GuardLeft(const Widget& w) const
{
    const std::optional<double> now = _tree.now();
    if (!now) return 0.0;
    double left = 0.0;
    // The longest wait among the widget and its ancestors counts. With a guard of 0.3, a panel
    // shown at 10.0 has 0.1 left at 10.2. A tree without a time has no guard.
    for (const Widget* p = &w; p; p = p->parent()) {
        if (const std::optional<double> shown = p->shownAt()) {
            left = std::max(left, *shown + APPEAR_GUARD_SECONDS - *now);
        }
    }
    return left;
}

double WidgetInput::KeyGuardLeft()
{
    double left = 0.0;
    // Buttons that are not interactable count too; with no buttons the result is 0.
    for (const Button* b : VisibleButtons(TopmostPanel())) left = std::max(left, GuardLeft(*b));
    return left;
}

Button* WidgetInput::Tap(Vec2 point)
{
    Widget* hit = HitTest(point);
    auto* button = dynamic_cast<Button*>(hit);
    // A button that was hit takes the tap even if it then refuses the click; the panel's tap
    // button is tried only when something else was hit.
    return Click(button ? button : TapButtonFor(hit));
}

Button* WidgetInput::Click(Button* button)
{
    // The guard is tested before the button's own Click, so a guarded button does not react at
    // all.
    if (!button || GuardLeft(*button) > 0.0 || !button->Click()) return nullptr;
    onButtonClicked.Emit(*button);
    return button;
}

bool WidgetInput::Scroll(Vec2 point, float delta)
{
    _tree.UpdateLayout();
    Container* c = ScrollableIn(_tree.root(), point);
    if (!c) return false;
    const float before = c->scrollOffset();
    c->ScrollBy(delta);
    // False when the offset did not move, even though a container was found.
    return c->scrollOffset() != before;
}

std::vector<Button*> WidgetInput::VisibleButtons(Widget& panel)
{
    std::vector<Button*> out;
    // Ancestors are checked here because CollectButtons only looks from the panel downwards.
    if (!panel.activeInHierarchy()) return out;
    CollectButtons(panel, out);
    // The panel's own button (a panel is rarely one) is not among its choices.
    std::erase(out, dynamic_cast<Button*>(&panel));
    return out;
}

std::vector<Button*> WidgetInput::KeyedButtons(Widget& panel)
{
    std::vector<Button*> out = VisibleButtons(panel);
    std::erase_if(out, [](const Button* b) { return !b->interactable(); });
    return out;
}

Widget& WidgetInput::TopmostPanel()
{
    std::vector<Button*> all;
    CollectButtons(_tree.root(), all);
    if (all.empty()) return _tree.root();
    // The outermost panel: a panel inside it (a save slot's row, a card on its dimmer) is a part
    // of it, and its buttons are among the choices too.
    Widget* outermost = &_tree.root();
    // The last button collected marks what is on top. The walk goes on to the root and each panel
    // met replaces the previous one, leaving the outermost; with no panel above the button, the
    // root stands in.
    for (Widget* w = all.back()->parent(); w; w = w->parent()) {
        if (w->kind() == WidgetKind::Panel) outermost = w;
    }
    return *outermost;
}

bool WidgetInput::InTree(const Widget* w) const
{
    // Compares addresses only: a destroyed widget is never dereferenced.
    auto find = [w](auto& self, const Widget& node) -> bool {
        if (&node == w) return true;
        return std::any_of(node.children().begin(), node.children().end(),
                           [&](const auto& c) { return self(self, *c); });
    };
    return w && find(find, _tree.root());
}

// Focus counts only while its button is in the tree, shown in the topmost panel and interactable.
// The stored pointer is not cleared here, so focus returns when those conditions hold again.
Button* WidgetInput::focused()
{
    if (!InTree(_focus)) return nullptr;
    const auto buttons = VisibleButtons(TopmostPanel());
    auto it = std::find(buttons.begin(), buttons.end(), _focus);
    if (it == buttons.end() || !(*it)->interactable()) return nullptr;
    return *it;
}

Button* WidgetInput::PressKey(Key key)
{
    _tree.UpdateLayout();
    if (key >= Key::Digit1 && key <= Key::Digit9) {
        const auto buttons = KeyedButtons(TopmostPanel());
        // Digit3 gives index 2, the third interactable button; disabled ones are not numbered.
        const auto index = static_cast<std::size_t>(key) - static_cast<std::size_t>(Key::Digit1);
        if (index >= buttons.size()) return nullptr;
        return Click(buttons[index]);
    }
    if (key == Key::Tab) {
        const auto buttons = KeyedButtons(TopmostPanel());
        if (buttons.empty()) return nullptr;
        // Without a valid focus the search ends at end() and Tab takes the first button; from the
        // last it wraps round to the first.
        auto it = std::find(buttons.begin(), buttons.end(), focused());
        _focus = (it == buttons.end() || it + 1 == buttons.end()) ? buttons.front() : *(it + 1);
        _focusShown = true;
        _tree.MarkChanged();
        return nullptr;
    }
    if (key == Key::Enter || key == Key::Space) {
        Button* target = focused();
        if (!target) {
            const auto buttons = KeyedButtons(TopmostPanel());
            // With nothing focused, the first interactable button is clicked without receiving the
            // focus; if there is none, Click gets null and returns null.
            if (!buttons.empty()) target = buttons.front();
        }
        return Click(target);
    }
    return nullptr;
}

}  // namespace engine::widgets
