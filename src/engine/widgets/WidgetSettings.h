#pragma once
// Readers for the richer values of scene files — colours, points, insets, named choices — on
// top of the engine's component settings, with the same reporting: a bad value is reported
// with its place and leaves the field as it was.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/ComponentSettings.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/Geometry.h"

namespace engine::widgets {

// The bounds every number of a value keeps; a value with one outside is refused whole.
struct NumberRange {
    float lo;
    float hi;
};
// Positions and sizes in reference units: far beyond any screen, well inside float precision.
inline constexpr NumberRange COORDINATES{-100000.0f, 100000.0f};

// An HTML colour text ("#F5A623", "white").
bool ReadColor(ComponentSettings& settings, std::string_view key, Color& field);
// [x, y].
bool ReadVec2(ComponentSettings& settings, std::string_view key, Vec2& field, NumberRange range = COORDINATES);
// One number for all four sides, [horizontal, vertical], or [left, top, right, bottom].
bool ReadInsets(ComponentSettings& settings, std::string_view key, Insets& field, NumberRange range = COORDINATES);

// One of a fixed set of names.
template <class E>
bool ReadChoice(ComponentSettings& settings, std::string_view key, E& field,
                std::initializer_list<std::pair<std::string_view, E>> choices)
{
    const auto* v = settings.Find(key);
    if (!v) return false;
    if (v->is_string()) {
        const auto text = v->template get<std::string>();
        for (const auto& [name, value] : choices) {
            if (name == text) {
                field = value;
                return true;
            }
        }
    }
    std::string names;
    for (const auto& [name, value] : choices) names += (names.empty() ? "" : ", ") + std::string(name);
    settings.ReportError(key, "expected one of " + names + ", found " + v->dump());
    return false;
}

}  // namespace engine::widgets
