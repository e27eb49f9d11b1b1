#pragma once
// The game drawn in a terminal with ncurses, keyboard only: the heads-up strip as a status
// line, the panel on top as a box of wrapped text with its numbered buttons, the keys of the
// window (1 2 Tab Enter Space Escape) plus s to save and q to quit. Runs over SSH and in tmux;
// the design's colours where the terminal has 256 colours, plain attributes where not.

#include "app/GameHost.h"

namespace app {

class TerminalFrontEnd {
public:
    static constexpr int MIN_COLUMNS = 80;
    static constexpr int MIN_ROWS = 24;

    // Plays until the player quits; returns the exit code.
    static int Run(GameHost& host);
};

}  // namespace app
