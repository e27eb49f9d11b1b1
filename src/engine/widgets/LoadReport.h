#pragma once
// Problems found while building a scene from its file, each with the place it was found
// ("scenes/main.json:/widgets/2/children/0 (btnYes)"). Loading goes on past every one of them.

#include <string>
#include <string_view>
#include <vector>

namespace engine::widgets {

class LoadReport {
public:
    // Logs the problem as a warning and keeps it.
    void Error(std::string_view location, std::string_view problem);
    // The same for a file that could not be read or parsed at all: the scene stays empty.
    void Unreadable(std::string_view location, std::string_view problem);
    // Keeps a problem that was logged already (by the component settings reader).
    void Add(std::string line) { _errors.push_back(std::move(line)); }

    const std::vector<std::string>& errors() const { return _errors; }
    bool empty() const { return _errors.empty(); }
    bool unreadable() const { return _unreadable; }
    // Whether some line contains the fragment; for tests and tools.
    bool Mentions(std::string_view fragment) const;

private:
    std::vector<std::string> _errors;
    bool _unreadable = false;
};

}  // namespace engine::widgets
