#pragma once
// Motion of the screens: a panel rising into place as it fades in, rows revealed in turn. A motion is a sequence on
// the frame loop, so the loop sleeps again once it ends. Started, it is handed to the tree
// (WidgetTree::Track), and the driver settles the motions under way before it reads or
// photographs the screen, so the screen tests see the settled screen. Every motion stopped
// half way leaves its widgets as they would end.

#include <vector>

#include "engine/Sequence.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTree.h"

namespace engine::widgets {

// The design's appear time (150–250 ms).
inline constexpr float APPEAR_SECONDS = 0.22f;
inline constexpr float APPEAR_RISE = 32.0f;  // reference units

// Fades `w` in while it rises APPEAR_RISE into its place (only fades with reduced motion). A
// motion stopped half way leaves the widget where it belongs, fully shown.
Sequence RiseIn(Widget& w);

// A tapped button dips this far (reference units) and comes back up within PRESS_SECONDS.
inline constexpr float PRESS_DEPTH = 3.0f;
inline constexpr float PRESS_SECONDS = 0.12f;

// Presses `button` down and lets it up again (nothing with reduced motion); the tree holds the
// depth, and the motion only compares the button, so the button may go while it runs.
Sequence PressDown(WidgetTree& tree, const Widget& button);

// Each of a result's rows fades in over REVEAL_SECONDS once the one before is in.
inline constexpr float REVEAL_SECONDS = 0.12f;

// Fades `widgets` in one after another. Stopped half way, all are fully shown; whoever destroys
// one of them stops the motion first.
Sequence RevealInTurn(std::vector<Widget*> widgets);

}  // namespace engine::widgets
