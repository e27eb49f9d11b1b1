#include "engine/widgets/Motion.h"

#include <cmath>
#include <numbers>

namespace engine::widgets {
namespace {

RectLayout Lowered(RectLayout layout, float by)
{
    if (layout.StretchesY()) {
        layout.offsets.top += by;
        layout.offsets.bottom -= by;
    } else {
        layout.position.y += by;
    }
    return layout;
}

// Fast at first, settling gently.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }

// Puts the widget back in its place when the motion ends or is stopped.
struct Settle {
    Widget& w;
    RectLayout home;
    ~Settle()
    {
        w.SetLayout(home);
        w.SetOpacity(1.0f);
    }
};

// Shows them all when the motion ends or is stopped.
struct ShowAll {
    const std::vector<Widget*>& widgets;
    ~ShowAll()
    {
        for (Widget* w : widgets) w->SetOpacity(1.0f);
    }
};

}  // namespace

Sequence RiseIn(Widget& w)
{
    const bool rise = !(w.tree() && w.tree()->presentation().reduceMotion);
    Settle settle{w, w.layout()};
    // Named, not a temporary of the await: GCC 12 destroys such a temporary twice when the
    // sequence is stopped while it waits.
    Tween step{APPEAR_SECONDS, [&w, &settle, rise](float t) {
                   const float eased = EaseOut(t);
                   w.SetOpacity(eased);
                   if (rise) w.SetLayout(Lowered(settle.home, std::round(APPEAR_RISE * (1.0f - eased))));
               }};
    co_await step;
}

Sequence PressDown(WidgetTree& tree, const Widget& button)
{
    if (tree.presentation().reduceMotion) co_return;
    struct Release {
        WidgetTree& tree;
        ~Release() { tree.SetPressed(nullptr, 0.0f); }
    } release{tree};
    const Widget* pressed = &button;
    Tween dip{PRESS_SECONDS, [&tree, pressed](float t) {
                  tree.SetPressed(pressed, std::sin(t * std::numbers::pi_v<float>));
              }};
    co_await dip;
}

Sequence RevealInTurn(std::vector<Widget*> widgets)
{
    ShowAll settle{widgets};
    for (Widget* w : widgets) w->SetOpacity(0.0f);
    for (Widget* w : widgets) {
        Tween fade{REVEAL_SECONDS, [w](float t) { w->SetOpacity(t); }};
        co_await fade;
    }
}

}  // namespace engine::widgets
