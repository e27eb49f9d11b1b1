#pragma once
// The driver's command table: each command has a name, a line of help and a handler that
// turns a request into the fields of its answer. A handler reports a bad request by throwing
// DriverError; the driver turns that into {"ok": false, "error": ...}.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace app {

class DriverSession;

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed access to a request's fields with the driver's error messages.
class DriverRequest {
public:
    explicit DriverRequest(const nlohmann::json& json) : _json(json) {}
    bool Has(std::string_view key) const;
    std::string String(std::string_view key) const;
    long Integer(std::string_view key, long min, long max) const;
    double Number(std::string_view key, double min, double max) const;
    // `fallback` when the request lacks the key.
    bool Boolean(std::string_view key, bool fallback) const;
    const nlohmann::json& json() const { return _json; }

private:
    const nlohmann::json& Field(std::string_view key) const;
    const nlohmann::json& _json;
};

class DriverCommands {
public:
    using Handler = std::function<nlohmann::json(DriverSession&, const DriverRequest&)>;

    DriverCommands() = default;
    // Handlers may refer to their table ("help" does): it stays where it was made.
    DriverCommands(const DriverCommands&) = delete;
    DriverCommands& operator=(const DriverCommands&) = delete;

    void Add(std::string name, std::string help, Handler handler);
    const Handler* Find(std::string_view name) const;
    // name → help, in name order.
    nlohmann::json Help() const;

private:
    struct Entry {
        std::string help;
        Handler handler;
    };
    std::map<std::string, Entry, std::less<>> _commands;
};

// Every command of the game's driver: the groups below, each in its own file.
void AddStandardCommands(DriverCommands& commands);

void AddTimeCommands(DriverCommands& commands);
void AddWidgetCommands(DriverCommands& commands);
void AddScreenCommands(DriverCommands& commands);
void AddSessionCommands(DriverCommands& commands);
// Playing through the screens as the simulator's players do; not in the browser build, which
// has no designers' tools.
void AddPlayCommands(DriverCommands& commands);
// The designers' live reload of the tables; not in the browser build either.
void AddTableCommands(DriverCommands& commands);

}  // namespace app
