/*
 * Checks the fields of a driver request and keeps the table of commands by name. The typed readers
 * throw DriverError for a missing or unfit field, which Driver::Handle turns into a failure
 * answer, so a handler can use what they return without checking it again.
 */
#include "app/driver/DriverCommands.h"

#include <cmath>

#include <fmt/format.h>

namespace app {

bool DriverRequest::Has(std::string_view key) const { return _json.contains(key); }

// The reference points into the request's JSON and is good only as long as that is.
const nlohmann::json& DriverRequest::Field(std::string_view key) const
{
    auto it = _json.find(key);
    if (it == _json.end()) throw DriverError(fmt::format("missing \"{}\"", key));
    return *it;
}

std::string DriverRequest::String(std::string_view key) const
{
    const auto& v = Field(key);
    if (!v.is_string()) throw DriverError(fmt::format("\"{}\" must be a text", key));
    return v.get<std::string>();
}

long DriverRequest::Integer(std::string_view key, long min, long max) const
{
    const auto& v = Field(key);
    // The type is tested first, since get<long> throws the library's own error on a text. Both
    // bounds are allowed; 3.0 is refused, being parsed as a floating-point number.
    if (!v.is_number_integer() || v.get<long>() < min || v.get<long>() > max) {
        throw DriverError(fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max));
    }
    return v.get<long>();
}

double DriverRequest::Number(std::string_view key, double min, double max) const
{
    const auto& v = Field(key);
    // Whole numbers pass too. NaN would slip through both comparisons, so isfinite has to catch
    // it.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min || v.get<double>() > max) {
        throw DriverError(fmt::format("\"{}\" must be a number from {} to {}", key, min, max));
    }
    return v.get<double>();
}

// The fallback stands in only for an absent key; a null or a 0 is an error.
bool DriverRequest::Boolean(std::string_view key, bool fallback) const
{
    if (!Has(key)) return fallback;
    const auto& v = Field(key);
    if (!v.is_boolean()) throw DriverError(fmt::format("\"{}\" must be true or false", key));
    return v.get<bool>();
}

void DriverCommands::Add(std::string name, std::string help, Handler handler)
{
    // Adding a name again replaces its earlier entry.
    _commands[std::move(name)] = Entry{std::move(help), std::move(handler)};
}

// Null for an unknown name; otherwise a pointer into the table, valid while the entry stays there.
const DriverCommands::Handler* DriverCommands::Find(std::string_view name) const
{
    auto it = _commands.find(name);
    return it == _commands.end() ? nullptr : &it->second.handler;
}

nlohmann::json DriverCommands::Help() const
{
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, e] : _commands) out[name] = e.help;
    return out;
}

void AddStandardCommands(DriverCommands& commands)
{
    AddTimeCommands(commands);
    AddWidgetCommands(commands);
    AddScreenCommands(commands);
    AddSessionCommands(commands);
#ifndef __EMSCRIPTEN__
    AddPlayCommands(commands);
    AddTableCommands(commands);
#endif
}

}  // namespace app
