#pragma once
// The headless driver: one JSON object per line in, one per line out, in order. Tests, tools
// and people steer the real game through it. A line that is not a known command with good
// fields gets {"ok": false, "error": "..."}; nothing a line says can stop the game but "quit".

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "app/driver/DriverCommands.h"

namespace app {

class Driver {
public:
    Driver(DriverSession& session, const DriverCommands& commands) : _session(session), _commands(commands) {}

    // Answers every line until the input ends or a "quit" command.
    void Run(std::istream& in, std::ostream& out);
    // Work done before each line is answered (taking a change of the tables on disk).
    void BeforeEachLine(std::function<void()> work) { _beforeEachLine = std::move(work); }
    // The answer to one line.
    std::string Handle(std::string_view line);

private:
    DriverSession& _session;
    const DriverCommands& _commands;
    std::function<void()> _beforeEachLine;
};

}  // namespace app
