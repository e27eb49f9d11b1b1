/*
 * Turns the JSON value of one settings key into a colour, a point or four insets. Each public
 * reader looks its key up, returns false quietly when it is absent, and writes the field only
 * after the whole value has passed its checks. A value of the wrong shape or range is reported
 * together with its dump, and the field keeps what it held.
 */
#include "engine/widgets/WidgetSettings.h"

#include <array>

#include <fmt/format.h>

namespace engine::widgets {
namespace {

bool InRange(const nlohmann::json& v, NumberRange range)
{
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return d >= static_cast<double>(range.lo) && d <= static_cast<double>(range.hi);
}

std::string RangeNote(NumberRange range) { return fmt::format(" (each from {} to {})", range.lo, range.hi); }

// Reads an array of exactly one of the given lengths of numbers, each within the range.
bool ReadNumbers(const nlohmann::json& v, std::initializer_list<std::size_t> lengths, NumberRange range,
                 std::array<float, 4>& out, std::size_t& count)
{
    // The lengths asked for must not exceed four, the size of out. A bad later item leaves out
    // partly filled, so callers pass a scratch array, not the field.
    if (!v.is_array()) return false;
    bool lengthOk = false;
    for (std::size_t n : lengths) lengthOk = lengthOk || v.size() == n;
    if (!lengthOk) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!InRange(v[i], range)) return false;
        out[i] = v[i].get<float>();
    }
    count = v.size();
    return true;
}

}  // namespace

bool ReadColor(ComponentSettings& settings, std::string_view key, Color& field)
{
    const auto* v = settings.Find(key);
    if (!v) return false;
    if (v->is_string()) {
        if (auto c = Color::ParseHtml(v->get<std::string>())) {
            field = *c;
            return true;
        }
    }
    settings.ReportError(key, "expected an HTML colour such as \"#F5A623\", found " + v->dump());
    return false;
}

bool ReadVec2(ComponentSettings& settings, std::string_view key, Vec2& field, NumberRange range)
{
    const auto* v = settings.Find(key);
    if (!v) return false;
    std::array<float, 4> n{};
    std::size_t count = 0;
    if (ReadNumbers(*v, {2}, range, n, count)) {
        field = {n[0], n[1]};
        return true;
    }
    settings.ReportError(key, "expected [x, y]" + RangeNote(range) + ", found " + v->dump());
    return false;
}

bool ReadInsets(ComponentSettings& settings, std::string_view key, Insets& field, NumberRange range)
{
    const auto* v = settings.Find(key);
    if (!v) return false;
    // A lone number outside the range falls through to ReadNumbers, which refuses it as no array,
    // and so ends in the report below.
    if (InRange(*v, range)) {
        const float a = v->get<float>();
        field = {a, a, a, a};
        return true;
    }
    std::array<float, 4> n{};
    std::size_t count = 0;
    if (ReadNumbers(*v, {2, 4}, range, n, count)) {
        // Two numbers repeat for the opposite sides: [8, 4] gives left 8, top 4, right 8, bottom
        // 4.
        field = count == 2 ? Insets{n[0], n[1], n[0], n[1]} : Insets{n[0], n[1], n[2], n[3]};
        return true;
    }
    settings.ReportError(key, "expected a number, [horizontal, vertical] or [left, top, right, bottom]" +
                                  RangeNote(range) + ", found " + v->dump());
    return false;
}

}  // namespace engine::widgets
