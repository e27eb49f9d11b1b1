/*
 * Answers JSON commands line by line: a line is parsed, its "cmd" looked up, the handler run on
 * the session, and the result written as one JSON line with an "ok" field. Bad requests and
 * standard exceptions from handlers become answers of the same shape, so the caller stays in step.
 */
#include "app/driver/Driver.h"

#include <exception>
#include <istream>
#include <ostream>

#include "app/driver/DriverSession.h"
#include "engine/Json.h"

namespace app {
namespace {

std::string Failure(std::string_view message)
{
    nlohmann::json out{{"ok", false}, {"error", message}};
    // Invalid UTF-8 is replaced, where dump would otherwise throw out of Handle; indent -1 keeps
    // the answer on one line.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string Driver::Handle(std::string_view line)
{
    const nlohmann::json request = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
    if (request.is_discarded()) return Failure("not a JSON line");
    if (!request.is_object()) return Failure("a command is a JSON object such as {\"cmd\": \"tree\"}");
    const auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) return Failure("missing \"cmd\"");
    const DriverCommands::Handler* handler = _commands.Find(cmd->get<std::string>());
    if (!handler) return Failure("unknown command \"" + cmd->get<std::string>() + "\"; {\"cmd\": \"help\"} lists them");
    try {
        nlohmann::json answer = (*handler)(_session, DriverRequest(request));
        // Setting a key on an array or a number would throw, so such an answer gives way to an
        // empty object.
        if (!answer.is_object()) answer = nlohmann::json::object();
        answer["ok"] = true;
        return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const DriverError& e) {
        return Failure(e.what());
    } catch (const std::exception& e) {
        return Failure(std::string("command failed: ") + e.what());
    }
}

void Driver::Run(std::istream& in, std::ostream& out)
{
    std::string line;
    // Quit is tested before reading, so the loop does not block on another line after it.
    while (!_session.quitRequested() && std::getline(in, line)) {
        // Blank lines get no answer and do not run the work set for each line.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (_beforeEachLine) _beforeEachLine();
        out << Handle(line) << '\n' << std::flush;
    }
}

}  // namespace app
