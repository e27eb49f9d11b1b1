#pragma once
// The game in plain lines, for screen readers and pipes: every panel that changed is printed
// once, in reading order, then the numbered actions; a line of standard input picks one by
// its number or its words. No cursor movement and no colour, so a terminal's screen reader
// reads each screen once and a shell script can play.

#include <iosfwd>

#include "app/GameHost.h"

namespace app {

class PlainFrontEnd {
public:
    // Plays until standard input ends or the player quits; returns the exit code.
    static int Run(GameHost& host, std::istream& in, std::ostream& out);
};

}  // namespace app
