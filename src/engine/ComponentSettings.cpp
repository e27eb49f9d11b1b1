/*
 * Copies JSON values into a component's fields after checking their kind and range. Every Read
 * overload supplies a test and a description to ReadValue, which looks the key up through Find.
 * Find also records the key, so ReportUnreadKeys has to run after the last read. Problems are both
 * logged and kept in the error list.
 */
#include "engine/ComponentSettings.h"

#include <limits>

#include "engine/Log.h"

namespace engine {

// Only a reference to the JSON is kept, so it must outlive this object.
ComponentSettings::ComponentSettings(const nlohmann::json& values, std::string location)
    : _values(values), _location(std::move(location))
{
}

const nlohmann::json* ComponentSettings::Find(std::string_view key)
{
    if (!_values.is_object()) return nullptr;
    auto it = _values.find(key);
    if (it == _values.end()) return nullptr;
    // Marked before any kind check, so a value of the wrong kind is not reported a second time as
    // an unknown setting.
    _read.emplace(key);
    return &*it;
}

void ComponentSettings::ReportError(std::string_view key, std::string_view problem)
{
    std::string line = fmt::format("{}.{}: {}", _location, key, problem);
    Log::Warning("Scene: {}", line);
    _errors.push_back(std::move(line));
}

template <class T, class Check>
void ComponentSettings::ReadValue(std::string_view key, T& field, Check isKind, std::string_view kindName)
{
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (!isKind(*v)) {
        ReportError(key, fmt::format("expected {}, found {}", kindName, v->dump()));
        return;
    }
    // Reached only after the test passed, so the conversion cannot meet a wrong kind, and a list
    // with one bad item leaves the whole field as it was.
    field = v->get<T>();
}

namespace {

bool IsInt32(const nlohmann::json& v)
{
    // Unsigned values are tested first in their own type: read as a signed 64-bit number,
    // 18446744073709551615 would become -1 and pass.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

// Compared as a double: a value beyond the float range must not reach the conversion.
bool IsWithin(const nlohmann::json& v, float lo, float hi)
{
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return d >= static_cast<double>(lo) && d <= static_cast<double>(hi);
}

}  // namespace

void ComponentSettings::Read(std::string_view key, std::string& field)
{
    ReadValue(key, field, [](const nlohmann::json& v) { return v.is_string(); }, "a text");
}

void ComponentSettings::Read(std::string_view key, int& field)
{
    ReadValue(key, field, IsInt32, "a 32-bit integer");
}

void ComponentSettings::Read(std::string_view key, float& field)
{
    // The lower bound is -largest because numeric_limits<float>::min() is the smallest positive
    // normal value, not the most negative one.
    constexpr float largest = std::numeric_limits<float>::max();
    ReadValue(key, field, [](const nlohmann::json& v) { return IsWithin(v, -largest, largest); }, "a number");
}

void ComponentSettings::Read(std::string_view key, float& field, float lo, float hi)
{
    ReadValue(key, field, [lo, hi](const nlohmann::json& v) { return IsWithin(v, lo, hi); },
              fmt::format("a number from {} to {}", lo, hi));
}

void ComponentSettings::Read(std::string_view key, int& field, int lo, int hi)
{
    // IsInt32 comes first, so 5.0, stored as a floating-point number, is refused even for 1 to 10,
    // where 10 passes and 11 does not.
    const auto inRange = [lo, hi](const nlohmann::json& v) {
        return IsInt32(v) && v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
    };
    ReadValue(key, field, inRange, fmt::format("a whole number from {} to {}", lo, hi));
}

void ComponentSettings::Read(std::string_view key, bool& field)
{
    ReadValue(key, field, [](const nlohmann::json& v) { return v.is_boolean(); }, "true or false");
}

void ComponentSettings::Read(std::string_view key, std::vector<std::string>& field)
{
    ReadValue(key, field, [](const nlohmann::json& v) {
        if (!v.is_array()) return false;
        for (const auto& item : v) {
            if (!item.is_string()) return false;
        }
        return true;
    }, "a list of texts");
}

void ComponentSettings::Read(std::string_view key, std::vector<int>& field)
{
    ReadValue(key, field, [](const nlohmann::json& v) {
        if (!v.is_array()) return false;
        for (const auto& item : v) {
            if (!IsInt32(item)) return false;
        }
        return true;
    }, "a list of 32-bit integers");
}

void ComponentSettings::Read(std::string_view key, std::vector<bool>& field)
{
    ReadValue(key, field, [](const nlohmann::json& v) {
        if (!v.is_array()) return false;
        for (const auto& item : v) {
            if (!item.is_boolean()) return false;
        }
        return true;
    }, "a list of true and false");
}

void ComponentSettings::ReportUnreadKeys()
{
    if (!_values.is_object()) return;
    for (const auto& [key, value] : _values.items()) {
        // A key counts as read even when its value was refused; only keys never looked up are
        // reported here.
        if (!_read.contains(key)) ReportError(key, "unknown setting");
    }
}

}  // namespace engine
