#pragma once
// Turns taps and keys into button clicks. A tap goes to the topmost widget that takes taps
// under the point and clicks it when it is an interactable button; a panel with something
// on it stops the tap, or clicks the button it names as its tap button. Keys act on the
// topmost panel, the outermost one holding the last-drawn visible button: 1 to 9 click its
// first to ninth button that can be pressed, Tab moves the focus among those, Enter and
// Space click the focused one (or its first). A panel takes no taps and no keys for a moment
// after it appears, so the second tap of a quick double tap never reaches the screen the first
// one opened.

#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Key.h"
#include "engine/widgets/WidgetTree.h"

namespace engine::widgets {

class WidgetInput {
public:
    // About the length of a panel's appear motion.
    static constexpr double APPEAR_GUARD_SECONDS = 0.2;

    explicit WidgetInput(WidgetTree& tree) : _tree(tree) {}

    // After a tap or a key clicked a button (its own onClick has run): for feedback that any
    // button gives, a sound or a buzz.
    Signal<Button&> onButtonClicked;

    // Reference-space point; null on empty space.
    Widget* HitTest(Vec2 point);
    // Returns the button clicked, or null.
    Button* Tap(Vec2 point);
    Button* PressKey(Key key);
    // Wheel or drag over a scrollable container; returns whether something moved.
    bool Scroll(Vec2 point, float delta);

    // Seconds until the panels holding `w` (itself included) take taps again; 0 once they do.
    double GuardLeft(const Widget& w) const;
    // The same for the buttons the keys act on.
    double KeyGuardLeft();

    // The panel the keys act on (the root when no panel holds a visible button).
    Widget& TopmostPanel();
    // Visible buttons of a panel in drawing order.
    static std::vector<Button*> VisibleButtons(Widget& panel);
    // Those a player can press, the ones the number keys count: a disabled button between
    // two others takes no number.
    static std::vector<Button*> KeyedButtons(Widget& panel);

    // The focused button when it is still shown and interactable on the topmost panel.
    Button* focused();
    // True once Tab moved the focus; the renderer then marks the focused button.
    bool focusShown() const { return _focusShown; }

private:
    Button* Click(Button* button);
    bool InTree(const Widget* w) const;

    WidgetTree& _tree;
    const Widget* _focus = nullptr;
    bool _focusShown = false;
};

}  // namespace engine::widgets
