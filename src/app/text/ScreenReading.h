#pragma once
// The shown widget tree read as text, for the front ends that have no picture (the terminal,
// the plain line mode, the browser page's hidden copy): what a sighted player reads, panel by
// panel in drawing order, each in reading order, with the buttons a tap would reach.

#include <string>
#include <vector>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Viewport.h"

namespace app::text {

// A piece of a line: a text, or a bar filled to `fill` (0 to 1).
struct Span {
    std::string text;
    float fill = -1.0f;
    bool IsBar() const { return fill >= 0.0f; }
    bool operator==(const Span&) const = default;
};

struct Line {
    std::vector<Span> spans;
    bool heading = false;  // set in bold: a panel's title
    // The texts, two spaces apart, bars left out.
    std::string Plain() const;
    bool operator==(const Line&) const = default;
};

struct Action {
    std::string name;   // the button's widget name
    std::string label;  // what it reads, its cost included
    engine::widgets::Vec2 at;  // where a tap reaches it, in reference units
    int key = 0;        // the number key that clicks it (1 to 9), or 0
    bool focused = false;
    bool operator==(const Action&) const = default;
};

// One top-level panel of the screen.
struct Block {
    std::string name;
    std::vector<Line> lines;
    std::vector<Action> actions;
    bool keysActHere = false;  // the topmost panel: number keys, Tab and Enter act on it
    bool operator==(const Block&) const = default;
};

struct Screen {
    std::vector<Block> blocks;
    // The panel the keys act on; null when none holds a button.
    const Block* Top() const;
    // Every action a tap reaches, the topmost panel's first.
    std::vector<const Action*> Actions() const;
    bool operator==(const Screen&) const = default;
};

// Reads the canvas laid out for `view` (the rectangles decide the reading order and what a tap
// reaches, so the size matters little but must be the one taps use).
Screen ReadScreen(engine::widgets::Canvas& canvas, const engine::widgets::Viewport& view);

// Taps the action's button through the canvas's input, as a finger would; false when the tap
// clicked nothing (the button went away or lost its interactability).
bool Press(engine::widgets::Canvas& canvas, const Action& action);

}  // namespace app::text
