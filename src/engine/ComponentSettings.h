#pragma once
// The values a scene file sets on one component. A missing key leaves the field at its
// value at creation; a value of the wrong kind is reported with its location and ignored,
// so a scene with a bad value still loads what it can.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ComponentSettings {
public:
    // `location` names the component in messages, e.g. "scenes/main.json: Managers/GameManager".
    ComponentSettings(const nlohmann::json& values, std::string location);

    void Read(std::string_view key, std::string& field);
    void Read(std::string_view key, int& field);
    void Read(std::string_view key, float& field);
    // A number within [lo, hi]; one outside is reported with the range and ignored.
    void Read(std::string_view key, float& field, float lo, float hi);
    void Read(std::string_view key, int& field, int lo, int hi);
    void Read(std::string_view key, bool& field);
    void Read(std::string_view key, std::vector<std::string>& field);
    void Read(std::string_view key, std::vector<int>& field);
    void Read(std::string_view key, std::vector<bool>& field);

    // The raw value for readers of richer shapes; null when missing. Marks the key as read.
    const nlohmann::json* Find(std::string_view key);

    void ReportError(std::string_view key, std::string_view problem);
    // Reports every key that no Read asked for: usually a typo in the scene file.
    void ReportUnreadKeys();

    const std::vector<std::string>& errors() const { return _errors; }
    const std::string& location() const { return _location; }

private:
    template <class T, class Check>
    void ReadValue(std::string_view key, T& field, Check isKind, std::string_view kindName);

    const nlohmann::json& _values;
    std::string _location;
    std::set<std::string, std::less<>> _read;
    std::vector<std::string> _errors;
};

}  // namespace engine
