/*
 * Collects problems as lines of text; Unreadable goes through Error, so it is logged and kept like
 * the others, then sets its flag.
 */
#include "engine/widgets/LoadReport.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine::widgets {

void LoadReport::Error(std::string_view location, std::string_view problem)
{
    std::string line = fmt::format("{}: {}", location, problem);
    // Logged before the move below gives the string away.
    Log::Warning("Scene: {}", line);
    _errors.push_back(std::move(line));
}

void LoadReport::Unreadable(std::string_view location, std::string_view problem)
{
    Error(location, problem);
    _unreadable = true;
}

bool LoadReport::Mentions(std::string_view fragment) const
{
    // Case matters, and an empty fragment matches as soon as there is one line.
    return std::any_of(_errors.begin(), _errors.end(),
                       [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
}

}  // namespace engine::widgets
